// The peer of an image control: its picture painted where the control's settings place it.
#pragma once

#include <memory>

#include "platform/qt/QtPeerBase.h"

class TImage;

std::unique_ptr<TQtPeer> MakeImagePeer(TImage& image);
