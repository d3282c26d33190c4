/*
 * Wraps a line edit owned by the window, converting its text between Windows-1251 and Unicode and
 * scaling its place and font with the drawing. Hiding it reports whether it had the focus, so the
 * window can take over.
 */
#include "platform/qt/qt_edit_box.h"

#include <QFont>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/cp1251.h"
#include "platform/qt/drawing_fit.h"

namespace vorta {
namespace {

// The form's default control font: 8-point sans serif, in pixels.
constexpr int kFontPixels = 11;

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
  line_->setGeometry(fit.PlaceInWindow(QRect(kLeft, kTop, kWidth, kHeight)));
  QFont font = line_->font();
  // At scale 1.5 the size is 16.5, rounded to 17; Qt needs at least 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(kFontPixels * fit.scale))));
  line_->setFont(font);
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
