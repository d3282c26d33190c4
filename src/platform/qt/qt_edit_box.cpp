#include "platform/qt/qt_edit_box.h"

#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/cp1251.h"
#include "platform/qt/drawing_fit.h"

namespace vorta {
namespace {

// The form's default control font: 8-point sans serif, in pixels.
constexpr int kFontPixels = 11;
// The least size of the zoomed font that still reads.
constexpr int kLeastFontPixels = 7;
// A line edit's own margin above and below its text.
constexpr int kTextMargin = 1;

}  // namespace

QtEditBox::QtEditBox(QWidget* window) : line_(new QLineEdit(window)) {
  line_->setGeometry(kLeft, kTop, kWidth, kHeight);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kFontPixels);
  line_->setFont(font);
  line_->setFocusPolicy(Qt::StrongFocus);
  // Hidden explicitly, so that showing the window doesn't bring it up too.
  line_->hide();
}

void QtEditBox::Place(const DrawingFit& fit) {
  const QRect place = fit.PlaceInWindow(QRect(kLeft, kTop, kWidth, kHeight));
  line_->setGeometry(place);
  QFont font = line_->font();
  font.setPixelSize(
      std::max(kLeastFontPixels, static_cast<int>(std::lround(kFontPixels * fit.scale))));
  line_->setFont(font);
  // Where the box is too low for the frame and its margins above and below
  // the text (the smallest zoom steps), the frame goes and the text stays.
  const int frame = line_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line_);
  line_->setFrame(place.height() >= QFontMetrics(font).height() + 2 * (frame + kTextMargin));
}

void QtEditBox::Show() { line_->show(); }

void QtEditBox::Hide() {
  if (line_->isHidden()) return;
  // Read before hiding, since HasFocus is false for a hidden box.
  const bool had_focus = HasFocus();
  line_->hide();
  if (on_hidden_) on_hidden_(had_focus);
}

// Unlike isVisible, this holds even before the window itself is shown.
bool QtEditBox::Visible() const { return !line_->isHidden(); }

std::string QtEditBox::Text() const { return Utf8ToCp1251(line_->text().toStdString()); }

void QtEditBox::SetText(const std::string& text) {
  line_->setText(QString::fromStdString(Cp1251ToUtf8(text)));
}

void QtEditBox::SetFocus() {
  if (!Visible()) return;
  line_->setFocus(Qt::OtherFocusReason);
  line_->selectAll();
}

bool QtEditBox::HasFocus() const {
  // The window's focus child, whether or not the window is active now.
  return Visible() && line_->window()->focusWidget() == line_;
}

}  // namespace vorta
