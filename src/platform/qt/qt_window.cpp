#include "platform/qt/qt_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <string>

#include "platform/qt/key_translation.h"

namespace vorta {

QtWindow::QtWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      edit_(this) {
  setWindowTitle(QStringLiteral("Подсказчик для Ворты"));
  setWindowIcon(QIcon(QStringLiteral(":/vorta/vorta.png")));
  setFixedSize(QtCanvas::kWidth, QtCanvas::kHeight);
  move(200, -3);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Clicks on the form leave the focus where it is: with Edit1.
  setFocusPolicy(Qt::NoFocus);
  canvas_.SetDeviceRatio(devicePixelRatioF());
  canvas_.SetView(this);
  edit_.Widget()->installEventFilter(this);
  edit_.SetOnHidden([this](bool had_focus) { OnEditHidden(had_focus); });
  canvas_.SetBusyHooks([this] { BeginBusySpan(); }, [this] { EndBusySpan(); });
}

void QtWindow::Create() {
  Deliver([this] { events_->OnCreate(); });
  if (edit_.Visible()) edit_.Widget()->setFocus(Qt::OtherFocusReason);
}

void QtWindow::RequestPaint() {
  if (paint_pending_ || terminated_) return;
  paint_pending_ = true;
  QTimer::singleShot(0, this, [this] {
    paint_pending_ = false;
    // Come due while a span is being drained: once the handler returns.
    if (busy_) {
      paint_deferred_ = true;
      return;
    }
    Deliver([this] { events_->OnPaint(); });
  });
}

void QtWindow::Terminate() {
  terminated_ = true;
  canvas_.Freeze();
  QCoreApplication::exit(0);
}

template <typename Handler>
void QtWindow::Deliver(Handler&& handler) {
  if (events_ == nullptr || busy_ || terminated_) return;
  busy_ = true;
  handler();
  busy_ = false;
  ReplayHeld();
  if (paint_deferred_) {
    paint_deferred_ = false;
    RequestPaint();
  }
  if (close_deferred_ && !terminated_) {
    close_deferred_ = false;
    close();
  }
}

bool QtWindow::TakesInput(QObject* receiver, const QEvent* event) {
  if (events_ == nullptr || terminated_) return false;
  if (!busy_) return true;
  if (queued_ == Queued::kHold) held_.emplace_back(receiver, event->clone());
  return false;
}

// Input queued so far came before the span: it is taken out of the queue and
// kept, so that what comes next in the queue came within the span.
void QtWindow::BeginBusySpan() {
  queued_ = Queued::kHold;
  QCoreApplication::processEvents();
  queued_ = Queued::kRefuse;
}

void QtWindow::EndBusySpan() {
  queued_ = Queued::kDrop;
  QCoreApplication::processEvents();
  queued_ = Queued::kRefuse;
}

void QtWindow::ReplayHeld() {
  auto held = std::move(held_);
  held_.clear();
  for (auto& [receiver, event] : held) {
    if (terminated_) break;
    if (receiver) QCoreApplication::sendEvent(receiver, event.get());
  }
}

void QtWindow::OnEditHidden(bool had_focus) {
  if (had_focus) setFocus(Qt::OtherFocusReason);
  // The middle row under the edit box shows once the paint event redraws it.
  RequestPaint();
}

void QtWindow::paintEvent(QPaintEvent* event) {
  // Moved to a screen of another density: the game draws everything again
  // at the new one.
  if (devicePixelRatioF() != canvas_.DeviceRatio() && !terminated_) {
    canvas_.SetDeviceRatio(devicePixelRatioF());
    if (first_paint_requested_) RequestPaint();
  }
  const qreal ratio = canvas_.DeviceRatio();
  const QRectF area = event->rect();
  QPainter painter(this);
  painter.drawImage(
      area, canvas_.Image(),
      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
  painter.end();
  // The first paint event of the game runs with the window on the screen.
  if (!first_paint_requested_ && events_ != nullptr) {
    first_paint_requested_ = true;
    RequestPaint();
  }
}

void QtWindow::keyPressEvent(QKeyEvent* event) {
  event->accept();
  // Keys that Edit1 passed up stay with it: the form does not preview keys.
  if (edit_.HasFocus() || !TakesInput(this, event)) return;
  const int virtual_key = VirtualKeyFor(*event);
  const std::string typed = KeyPressCharsFor(*event);
  Deliver([&] {
    events_->OnKeyDown(virtual_key);
    for (const char character : typed) {
      if (terminated_) break;
      events_->OnKeyPress(character);
    }
  });
}

void QtWindow::keyReleaseEvent(QKeyEvent* event) { event->accept(); }

void QtWindow::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (!TakesInput(this, event)) return;
  // Truncated, as the game's cell arithmetic is: a fractional position (a
  // scaled display, a tablet) stays in the pixel it lies in.
  const int x = static_cast<int>(std::floor(event->position().x()));
  const int y = static_cast<int>(std::floor(event->position().y()));
  Deliver([&] { events_->OnMouseDown(x, y); });
}

// Each press of a double click is a mouse-down of its own.
void QtWindow::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void QtWindow::closeEvent(QCloseEvent* event) {
  // A close asked for while a handler ran is not dropped like input: it
  // comes again once the handler returns.
  if (busy_) {
    close_deferred_ = true;
    event->ignore();
    return;
  }
  Deliver([this] { events_->OnClose(); });
  event->accept();
}

void QtWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
      RequestPaint();
    }
  }
  QWidget::changeEvent(event);
}

bool QtWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_.Widget()) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      if (!TakesInput(watched, event)) return true;
      const int virtual_key = VirtualKeyFor(*static_cast<QKeyEvent*>(event));
      Deliver([&] { events_->OnEdit1KeyDown(virtual_key); });
      // The key that accepted the start word and hid the edit box ends here.
      return terminated_ || !edit_.Visible();
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return !TakesInput(watched, event);
    default: return false;
  }
}

}  // namespace vorta
