#include "platform/qt/window_size_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <string>

#include "platform/cp1251.h"
#include "platform/regular_file.h"

namespace vorta {
namespace {

// Far beyond any screen; a larger number is a damaged file.
constexpr int kLargest = 32768;
// A file this long is not ours.
constexpr qint64 kLongest = 4096;

void Say(const QString& line) { std::fprintf(stderr, "vorta: %s\n", qPrintable(line)); }

// The path as a message shows it: its name comes from the environment.
QString Shown(const QString& path) {
  return QString::fromStdString(ShownForTerminal(QFile::encodeName(path).toStdString()));
}

// Both parts must be numbers from 1 to kLargest: 800x600 gives QSize(800, 600), while 800x, 0x600
// and 800x600x1 give nothing.
std::optional<QSize> ParseSize(const QString& value) {
  const QStringList parts = value.split(QLatin1Char('x'));
  if (parts.size() != 2) return std::nullopt;
  bool width_ok = false;
  bool height_ok = false;
  const int width = parts[0].toInt(&width_ok);
  const int height = parts[1].toInt(&height_ok);
  if (!width_ok || !height_ok || width <= 0 || height <= 0 || width > kLargest ||
      height > kLargest) {
    return std::nullopt;
  }
  return QSize(width, height);
}

QString SizeText(QSize size) {
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// A size kept on a larger screen, or by a program that let the window be
// smaller than its drawing, is not used as it stands.
QSize WithinBounds(const QString& path, QSize size, const SizeBounds& bounds) {
  const QSize within = bounds.Bring(size);
  if (within != size) {
    const bool small = size.width() < bounds.least.width() || size.height() < bounds.least.height();
    Say(QStringLiteral("%1 holds the window size %2, %3; the window opens at %4")
            .arg(Shown(path), SizeText(size),
                 small ? QStringLiteral("smaller than the drawing can be read at")
                       : QStringLiteral("larger than the screen holds"),
                 SizeText(within)));
  }
  return within;
}

}  // namespace

QString WindowSizeFilePath() {
  QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative path is to be ignored, as the base directory rules say.
  if (folder.isEmpty() || QDir::isRelativePath(folder)) {
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) return {};
    folder = home + QStringLiteral("/.config");
  }
  return folder + QStringLiteral("/vorta/window.conf");
}

std::optional<QSize> LoadWindowSize(const QString& path, const SizeBounds& bounds) {
  if (path.isEmpty()) return std::nullopt;
  std::string bytes;
  std::string reason;
  switch (ReadRegularFile(QFile::encodeName(path).toStdString(), bytes, reason, kLongest + 1)) {
    case FileKind::kMissing: return std::nullopt;
    case FileKind::kOther:
      Say(QStringLiteral("cannot read %1: %2; the window opens at its own size")
              .arg(Shown(path), QString::fromStdString(reason)));
      return std::nullopt;
    case FileKind::kRegular: break;
  }
  const QByteArray text = QByteArray::fromStdString(bytes);
  std::optional<QSize> size;
  bool bad = text.size() > kLongest || text.contains('\0');
  for (const QByteArray& raw : text.split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (!line.startsWith(QStringLiteral("size=")) || size) {
      bad = true;
      break;
    }
    size = ParseSize(line.mid(5));
    if (!size) bad = true;
  }
  if (bad || !size) {
    Say(QStringLiteral("ignoring %1: it holds no window size").arg(Shown(path)));
    return std::nullopt;
  }
  return WithinBounds(path, *size, bounds);
}

bool SaveWindowSize(const QString& path, QSize size) {
  const auto fail = [&path](const QString& why) {
    Say(QStringLiteral("cannot keep the window size in %1: %2").arg(Shown(path), why));
    return false;
  };
  if (path.isEmpty()) return false;
  // Only a regular file is replaced: never a FIFO, a device or a folder.
  std::string reason;
  if (LookAt(QFile::encodeName(path).toStdString(), reason) == FileKind::kOther) {
    return fail(QString::fromStdString(reason));
  }
  if (!QDir().mkpath(QFileInfo(path).path())) return fail(QStringLiteral("no folder"));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  file.write(QStringLiteral("size=%1x%2\n").arg(size.width()).arg(size.height()).toUtf8());
  if (!file.commit()) return fail(file.errorString());
  return true;
}

}  // namespace vorta
