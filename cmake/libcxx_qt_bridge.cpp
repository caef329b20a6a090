// Debian's Qt is built against libstdc++. Of its functions, the one a
// libc++ program reaches through Qt's inline code and that hands a
// std::string across (QString::toStdString() calls it) is defined here for
// libc++'s string; Qt for Android is built with libc++ and has its own.
#include <QByteArray>
#include <string>

#if defined(_LIBCPP_VERSION) && !defined(Q_OS_ANDROID)
std::string QByteArray::toStdString() const { return std::string(constData(), std::size_t(size())); }
#endif
