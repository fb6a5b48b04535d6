// Qt WebEngine behind the browser control: one page per control in an off-the-record profile, the
// bridge script injected into each main frame, the bridge's requests taken from the page's prompts
// (the one way a page can wait for an answer), and the page's own dialogs passed to the dialogs service.
#pragma once

#include <memory>

#include "platform/web/CppWebBrowser.h"

class QWebEnginePage;

// Installs Qt WebEngine as the engine of every browser control for the life of the object. Create it
// after the Qt application, which must have been made with Qt::AA_ShareOpenGLContexts set.
class TWebEnginePlatform {
public:
  TWebEnginePlatform();
  ~TWebEnginePlatform();
  TWebEnginePlatform(const TWebEnginePlatform&) = delete;
  TWebEnginePlatform& operator=(const TWebEnginePlatform&) = delete;

private:
  std::unique_ptr<TWebEngineFactory> FFactory;
};

// The page showing the browser's documents, or null before its first Navigate.
QWebEnginePage* PageOf(const TCppWebBrowser& browser);
