/*
 * Holds an id and a name for each platform, and picks the pair for the running device on every
 * call.
 */
#include "interfaces/Core.Interface.Advert/AdUnit.h"

#include "foundation/Core.Common/Device.h"

namespace Core::Advert {

void AdUnit::Describe(Fields& field) {
    field("_defaultID", _default.id);
    field("_defaultName", _default.name);
    field("_iosID", _ios.id);
    field("_iosName", _ios.name);
    field("_androidID", _android.id);
    field("_androidName", _android.name);
    field("_amazonID", _amazon.id);
    field("_amazonName", _amazon.name);
    field("_wsaID", _wsa.id);
    field("_wsaName", _wsa.name);
}

const AdUnit::Entry& AdUnit::Current() const {
    // The order matters: a device that reports both Amazon and Android gets the Amazon entry,
    // because Android is asked last.
    if (Device::Amazon()) {
        return _amazon;
    }
    if (Device::Ios()) {
        return _ios;
    }
    if (Device::WindowsUniversal()) {
        return _wsa;
    }
    return Device::Android() ? _android : _default;
}

} // namespace Core::Advert
