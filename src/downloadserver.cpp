/*
 * Keeps the download server's address as a user setting with a built-in default, and points links
 * to the default server at the configured one; storing an empty address restores the default.
 */
#include "downloadserver.h"

#include <QSettings>

namespace {
const char* const DEFAULT_SERVER = "https://downloads.plindrake.invalid";
const char* const SERVER_KEY = "downloadServer";

}  // namespace

QString DownloadServer::defaultBaseUrl()
{
  return DEFAULT_SERVER;
}

QString DownloadServer::baseUrl()
{
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Kelvra", "Plindrake 2.2");
  QString url = settings.value(SERVER_KEY, DEFAULT_SERVER).toString();
  // Trailing slashes are dropped because rebase() appends a path that brings its own. A setting
  // made of slashes alone ends up empty and counts as the default.
  while (url.endsWith('/'))
    url.chop(1);
  return url.isEmpty() ? QString(DEFAULT_SERVER) : url;
}

void DownloadServer::setBaseUrl(const QString& url)
{
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Kelvra", "Plindrake 2.2");
  if (url.isEmpty())
    settings.remove(SERVER_KEY);
  else
    settings.setValue(SERVER_KEY, url);
}

QString DownloadServer::rebase(const QString& url)
{
  const QString base = baseUrl();
  if (url.startsWith(DEFAULT_SERVER) && base != DEFAULT_SERVER)
    return base + url.mid(int(qstrlen(DEFAULT_SERVER)));
  return url;
}
