// What a component sees of form-file reading and writing when it defines properties of its own:
// DefineProperty with reader and writer callbacks, DefineBinaryProperty with streams.
#pragma once

#include <functional>

#include "platform/rtl/Streams.h"
#include "platform/rtl/UnicodeString.h"

class TReader;
class TWriter;
class TComponent;

using TReaderProc = std::function<void(TReader* reader)>;
using TWriterProc = std::function<void(TWriter* writer)>;
using TStreamProc = std::function<void(TStream* stream)>;

class TFiler {
public:
  virtual ~TFiler() = default;
  // hasData tells the writer whether to write the property at all.
  virtual void DefineProperty(const UnicodeString& name, TReaderProc readData, TWriterProc writeData,
                              bool hasData) = 0;
  virtual void DefineBinaryProperty(const UnicodeString& name, TStreamProc readData, TStreamProc writeData,
                                    bool hasData) = 0;
  // The component whose form file is being read or written (the form).
  virtual TComponent* Root() const = 0;
};
