/*
 * Reads the download server's address from the settings at each call and moves addresses that name
 * the placeholder host onto it. Nothing is cached, so a changed setting counts from the next call
 * on. rebase() relies on baseUrl() to strip trailing slashes and to turn a stored placeholder into
 * an empty string, its sign for "no server".
 */
#include "downloadserver.h"

#include "appdata.h"

#include <QCoreApplication>

namespace {
const char* const PLACEHOLDER_SERVER = "https://downloads.plindrake.invalid";
}  // namespace

QString DownloadServer::defaultBaseUrl()
{
  return PLACEHOLDER_SERVER;
}

QString DownloadServer::baseUrl()
{
  QString url = g.downloadServer().trimmed();
  while (url.endsWith('/'))
    url.chop(1);
  // Settings written before the default became empty may still hold the placeholder.
  return url == PLACEHOLDER_SERVER ? QString() : url;
}

void DownloadServer::setBaseUrl(const QString& url)
{
  g.downloadServer(url);
}

QString DownloadServer::rebase(const QString& url)
{
  const QString base = baseUrl();
  // Only the prefix is swapped: the path behind it keeps its leading slash, and without a
  // configured server the address comes back unchanged.
  if (url.startsWith(PLACEHOLDER_SERVER) && !base.isEmpty())
    return base + url.mid(int(qstrlen(PLACEHOLDER_SERVER)));
  return url;
}

QString DownloadServer::missingText(Need need)
{
  switch (need) {
    case NEED_FIRMWARE_DOWNLOAD:
      return QCoreApplication::translate("DownloadServer",
                                         "This build of Plindrake has no download server, so it cannot download "
                                         "firmware.");
    case NEED_SD_CONTENTS:
      return QCoreApplication::translate("DownloadServer",
                                         "This build of Plindrake has no download server, so it cannot open the "
                                         "page of the SD card contents.");
    case NEED_UPDATE_CHECK:
      break;
  }
  return QCoreApplication::translate("DownloadServer",
                                     "This build of Plindrake has no download server, so it cannot check for "
                                     "updates.");
}
