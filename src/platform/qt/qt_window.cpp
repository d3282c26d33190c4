#include "platform/qt/qt_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <string>

#include "platform/color.h"
#include "platform/qt/key_translation.h"

namespace vorta {

QtWindow::QtWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      edit_(this) {
  setWindowTitle(QStringLiteral("Подсказчик для Ворты"));
  setWindowIcon(QIcon(QStringLiteral(":/vorta/vorta.png")));
  resize(QtCanvas::kWidth, QtCanvas::kHeight);
  setMinimumSize(WindowSizeAt(kSmallestScale));
  move(200, -3);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Clicks on the form leave the focus where it is: with Edit1.
  setFocusPolicy(Qt::NoFocus);
  FitToWindow();
  canvas_.SetOnDrawn([this](const QRect& area) {
    if (isVisible()) repaint(fit_.ToWindow(area));
  });
  edit_.Widget()->installEventFilter(this);
  edit_.SetOnHidden([this](bool had_focus) { OnEditHidden(had_focus); });
  canvas_.SetBusyHooks([this] { BeginBusySpan(); }, [this] { EndBusySpan(); });
  canvas_.SetKeepAlive([this] { KeepAlive(); });
}

void QtWindow::Create() {
  Deliver([this] { events_->OnCreate(); });
  if (edit_.Visible()) edit_.Widget()->setFocus(Qt::OtherFocusReason);
}

void QtWindow::RequestPaint() {
  if (paint_pending_ || terminated_ || leaving_) return;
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

void QtWindow::Zoom(int step) {
  std::optional<qreal> scale = ZoomedScale(fit_.scale, step);
  if (!scale) return;
  // Zooming in stops at the largest size the screen holds.
  const QSize room = AvailableClientSize();
  if (step > 0 && room.isValid()) {
    scale = std::min({*scale, static_cast<qreal>(room.width()) / QtCanvas::kWidth,
                      static_cast<qreal>(room.height()) / QtCanvas::kHeight});
    if (WindowSizeAt(*scale).width() <= width() && WindowSizeAt(*scale).height() <= height()) {
      return;
    }
  }
  if (isMaximized() || isFullScreen()) showNormal();
  resize(WindowSizeAt(*scale));
}

QSize QtWindow::ChosenSize() const {
  return Bounds().Bring(isMaximized() || isFullScreen() ? normalGeometry().size() : size());
}

void QtWindow::StartAtSize(QSize size) { resize(Bounds().Bring(size)); }

SizeBounds QtWindow::Bounds() const { return {minimumSize(), AvailableClientSize()}; }

// The room on the screen is the window's most: -geometry, which Qt applies
// as the window first shows, is kept within it, and so is what a window
// manager offers.
void QtWindow::ShowWithinScreen() {
  HoldToScreen();
  show();
  connect(windowHandle(), &QWindow::screenChanged, this, &QtWindow::HoldToScreen);
  // The window system has not yet told the widget of -geometry's size; its
  // window knows.
  opened_at_ = Bounds().Bring(windowHandle()->size());
}

void QtWindow::HoldToScreen() {
  const QSize room = AvailableClientSize();
  if (room.isValid()) setMaximumSize(room.expandedTo(minimumSize()));
}

QSize QtWindow::AvailableClientSize() const {
  const QScreen* on = screen();
  if (on == nullptr) return {};
  const QSize frame = frameGeometry().size() - geometry().size();
  return on->availableGeometry().size() - frame;
}

void QtWindow::FitToWindow() {
  fit_ = FitDrawing(size());
  canvas_.SetDeviceRatio(devicePixelRatioF() * fit_.scale);
  edit_.Place(fit_);
  update();
}

template <typename Handler>
void QtWindow::Deliver(Handler&& handler) {
  if (events_ == nullptr || busy_ || terminated_) return;
  busy_ = true;
  handler();
  busy_ = false;
  if (!leaving_) {
    ReplayHeld();
    if (paint_deferred_) {
      paint_deferred_ = false;
      RequestPaint();
    }
  }
  if (close_deferred_ && !terminated_) {
    close_deferred_ = false;
    close();
  }
}

bool QtWindow::TakesInput(QObject* receiver, const QEvent* event) {
  if (events_ == nullptr || terminated_ || leaving_) return false;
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

// Everything the toolkit has for the window is handled now: the window
// manager's ping is answered, exposed parts are shown again from the image,
// moves and resizes are followed and a close request is taken. Input within
// a span meets the busy handler and is dropped, as at the span's end; input
// while a handler draws outside its spans is kept for after it, as the
// next span's start would keep it. Outside a handler the event loop runs
// anyway.
void QtWindow::KeepAlive() {
  if (!busy_) return;
  const Queued queued = queued_;
  if (!canvas_.Busy()) queued_ = Queued::kHold;
  QCoreApplication::processEvents();
  queued_ = queued;
}

// One at a time, first in first out. Input held by a replayed event's own
// span joins the end of the line and this same loop delivers it.
void QtWindow::ReplayHeld() {
  if (replaying_) return;
  replaying_ = true;
  while (!held_.empty() && !terminated_ && !leaving_) {
    auto [receiver, event] = std::move(held_.front());
    held_.pop_front();
    if (receiver) QCoreApplication::sendEvent(receiver, event.get());
  }
  replaying_ = false;
}

void QtWindow::Leave() {
  if (leaving_) return;
  leaving_ = true;
  held_.clear();
  canvas_.Freeze();
  if (on_leaving_) on_leaving_();
}

void QtWindow::OnEditHidden(bool had_focus) {
  if (had_focus) setFocus(Qt::OtherFocusReason);
  // The middle row under the edit box shows once the paint event redraws it.
  RequestPaint();
}

bool QtWindow::ZoomKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (!(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier)) return false;
  int step = 0;
  switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: step = 1; break;
    case Qt::Key_Minus: step = -1; break;
    case Qt::Key_0: step = 0; break;
    default: return false;
  }
  if (!terminated_ && !leaving_) Zoom(step);
  return true;
}

void QtWindow::paintEvent(QPaintEvent* event) {
  // Moved to a screen of another density: drawn again at the new one, and
  // the game's paint event follows.
  const qreal ratio = devicePixelRatioF() * fit_.scale;
  if (ratio != canvas_.DeviceRatio() && !terminated_) {
    canvas_.SetDeviceRatio(ratio);
    if (first_paint_requested_) RequestPaint();
  }
  QPainter painter(this);
  const QRect drawing = fit_.Area();
  for (const QRect& margin : QRegion(event->rect()).subtracted(drawing)) {
    painter.fillRect(margin, QColor::fromRgb(0xFF000000u | colors::kNavy));
  }
  const QRect area = event->rect().intersected(drawing);
  if (!area.isEmpty()) {
    // Image pixels per window pixel: the screen's density.
    const qreal density = canvas_.DeviceRatio() / fit_.scale;
    const QRectF source((area.x() - fit_.offset.x()) * density,
                        (area.y() - fit_.offset.y()) * density, area.width() * density,
                        area.height() * density);
    painter.drawImage(QRectF(area), canvas_.Image(), source);
  }
  painter.end();
  // The first paint event of the game runs with the window on the screen.
  if (!first_paint_requested_ && events_ != nullptr) {
    first_paint_requested_ = true;
    RequestPaint();
  }
}

void QtWindow::resizeEvent(QResizeEvent* event) {
  FitToWindow();
  QWidget::resizeEvent(event);
}

void QtWindow::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (ZoomKey(*event)) return;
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
  // The game's pixel under the pointer, truncated as the game's cell
  // arithmetic is; the margins around the drawing are no part of the game.
  const std::optional<QPoint> at = fit_.GamePixel(event->position());
  if (!at || !TakesInput(this, event)) return;
  Deliver([&] { events_->OnMouseDown(at->x(), at->y()); });
}

// Each press of a double click is a mouse-down of its own.
void QtWindow::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void QtWindow::closeEvent(QCloseEvent* event) {
  // A close asked for while a handler runs is not dropped like input: the
  // handler hurries to its end and the close comes again once it returns.
  if (busy_) {
    close_deferred_ = true;
    Leave();
    event->ignore();
    return;
  }
  Deliver([this] { events_->OnClose(); });
  Leave();
  terminated_ = true;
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
      if (event == passing_) return false;
      const auto* key = static_cast<QKeyEvent*>(event);
      if (ZoomKey(*key) || !TakesInput(watched, event)) return true;
      const int virtual_key = VirtualKeyFor(*key);
      Deliver([&] {
        events_->OnEdit1KeyDown(virtual_key);
        // Edit1 takes the key within the handler, before any key held
        // meanwhile is replayed. The key that accepted the start word and
        // hid the edit box ends here.
        if (terminated_ || leaving_ || !edit_.Visible()) return;
        const std::unique_ptr<QEvent> pass(event->clone());
        passing_ = pass.get();
        QCoreApplication::sendEvent(watched, pass.get());
        passing_ = nullptr;
      });
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    // Its menu would hold the thread in a loop of its own.
    case QEvent::ContextMenu: return !TakesInput(watched, event);
    default: return false;
  }
}

}  // namespace vorta
