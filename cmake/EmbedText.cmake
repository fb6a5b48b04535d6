# cmake -DIN=<text file> -DOUT=<source> -DSYMBOL=<name> -P EmbedText.cmake
# Writes a source that defines `extern const char SYMBOL[]` holding the file's bytes.
file(READ ${IN} content HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," content "${content}")
file(WRITE ${OUT} "extern const char ${SYMBOL}[];\nconst char ${SYMBOL}[] = {${content} 0};\n")
