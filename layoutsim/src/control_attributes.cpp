// The control attributes, through each control record's get and set with a
// value record: integers (VALUE_INTEGER), texts (VALUE_STRING) and pointers
// (callbacks and user data in the pointer member, whatever the type says).
#include <algorithm>
#include <cstring>

#include "attribute_names.h"
#include "control_services.h"
#include "host_geometry.h"
#include "host_state.h"
#include "pointer_slot.h"

namespace layoutsim {

namespace {

// "OPERATION CONTROL: attribute N (NAME)", or an error report and "" when
// the host knows no attribute N.
std::string attributeText(HostState &host, const HostControl &control, const std::string &operation, int attribute)
{
    std::string what = operation + " " + describe(control);
    const char *name = controlAttributeName(attribute);
    // The empty string tells withAttribute to stop; the error is already on the transcript by
    // then.
    if (!name) {
        host.transcript.error(what + ": unknown attribute " + std::to_string(attribute));
        return "";
    }
    return what + ": attribute " + std::to_string(attribute) + " (" + name + ")";
}

// Checks the record's type before its integer or string member is touched, since the members in
// use depend on it. On a mismatch it reports and the callers leave both record and control as they
// were.
bool expectType(HostState &host, const ValueRecord &value, int type, const std::string &what)
{
    if (value.type == type)
        return true;
    host.transcript.error(what + ": expected " + (type == VALUE_STRING ? "a string" : "an integer") +
                          " value record, got type " + std::to_string(value.type));
    return false;
}

void readValue(HostState &host, const HostControl &control, ValueRecord &value, const std::string &what)
{
    // The control's kind, not the record, decides which form the value has; the record must then
    // agree.
    if (!holdsText(control.kind)) {
        if (expectType(host, value, VALUE_INTEGER, what))
            value.integer.value = control.value;
        return;
    }
    if (!expectType(host, value, VALUE_STRING, what))
        return;
    if (!value.string.buffer || value.string.length <= 0) {
        host.transcript.error(what + ": no text buffer");
        return;
    }
    // At most length - 1 bytes, always terminated.
    const std::string text = host.toPlugin(control.text);
    // The length counts the whole buffer, terminator included, and is at least 1 here. "hello"
    // into a buffer of 4 copies min(5, 3) = 3 bytes and gives "hel"; a buffer of 1 gets just the
    // terminator. The text is converted first because the limit applies to the plug-in's bytes.
    std::size_t count = std::min(text.size(), static_cast<std::size_t>(value.string.length - 1));
    std::memcpy(value.string.buffer, text.data(), count);
    value.string.buffer[count] = '\0';
}

void writeValue(HostState &host, HostControl &control, const ValueRecord &value, const std::string &what)
{
    if (!holdsText(control.kind)) {
        if (expectType(host, value, VALUE_INTEGER, what))
            control.value = value.integer.value;
        return;
    }
    if (!expectType(host, value, VALUE_STRING, what))
        return;
    if (!value.string.buffer) {
        host.transcript.error(what + ": no text buffer");
        return;
    }
    // A positive length is an upper bound, so the text may fill the buffer without a terminator:
    // "abc" with length 2 is read as "ab". With a length of 0 or less the plug-in gives no bound,
    // and the buffer must be terminated.
    std::size_t length = value.string.length > 0
                             ? strnlen(value.string.buffer, static_cast<std::size_t>(value.string.length))
                             : std::strlen(value.string.buffer);
    // The temporary string supplies the terminator that a full buffer may lack, as the conversion
    // takes a plain character pointer.
    control.text = host.fromPlugin(std::string(value.string.buffer, length).c_str(), "control value");
}

// The integer attributes the host computes; nullopt for the others.
std::optional<int> integerAttribute(const HostControl &control, int attribute, const Font &font)
{
    // Several of these come from geometry functions instead of stored fields, so they follow the
    // control's current data and the font.
    Rect hot = hotArea(control, font);
    switch (attribute) {
    case CTL_X: return control.x;
    case CTL_Y: return control.y;
    case CTL_W: return controlWidth(control, font);
    case CTL_H: return controlHeight(control);
    case CTL_HOT_X: return hot.x;
    case CTL_HOT_Y: return hot.y;
    case CTL_HOT_W: return hot.w;
    case CTL_HOT_H: return hot.h;
    case CTL_LABEL_WIDTH: return labelWidth(control, font);
    }
    return std::nullopt;
}

void notServed(HostState &host, const std::string &what)
{
    host.transcript.error(what + " is not served by layoutsim");
}

// The frame shared by get and set: a live control, a known attribute and a
// value record.  `operation` is "get" or "set".
template <typename Body>
void withAttribute(ControlID id, const std::string &operation, int attribute, ValueRecord *value, Body body)
{
    // Does the checks in the order that gives the best report: the attribute is named first, so
    // that the null record error can say which attribute was asked for. The body runs only when
    // all have passed, and so may use its references without testing them.
    withControl(id, ("control " + operation).c_str(), [&](HostState *host, HostControl *control) {
        std::string what = attributeText(*host, *control, operation, attribute);
        if (what.empty())
            return;
        if (!value) {
            host->transcript.error(what + ": null value record");
            return;
        }
        body(*host, *control, *value, what);
    });
}

}  // namespace

void HOST_CALL getControl(ControlID id, int attribute, ValueRecord *value)
{
    withAttribute(id, "get", attribute, value, [&](HostState &host, HostControl &control, ValueRecord &record,
                                                   const std::string &what) {
        // Pointer attributes are tried first and return before any type check, as the record's
        // type is not consulted for them.
        if (std::optional<PointerSlot> slot = controlPointerSlot(control, attribute)) {
            record.pointer.pointer = slot->get();
            return;
        }
        if (attribute == CTL_VALUE)
            return readValue(host, control, record, what);
        // Covers position, size, hot area and label width; what is left after this is a known
        // attribute without a value to give.
        if (std::optional<int> number = integerAttribute(control, attribute, host.font)) {
            if (expectType(host, record, VALUE_INTEGER, what))
                record.integer.value = *number;
            return;
        }
        notServed(host, what);
    });
}

void HOST_CALL setControl(ControlID id, int attribute, ValueRecord *value)
{
    withAttribute(id, "set", attribute, value, [&](HostState &host, HostControl &control, ValueRecord &record,
                                                   const std::string &what) {
        // Comes before the attribute is examined, so it also runs for a set that is then refused,
        // such as one with the wrong record type.
        host.changed();
        if (std::optional<PointerSlot> slot = controlPointerSlot(control, attribute)) {
            storePointer(host, *slot, record.pointer.pointer, what);
            return;
        }
        // Generic over the field, so that each integer attribute shares one type check; on a
        // mismatch the field keeps its old value.
        auto store = [&](auto &field) {
            if (expectType(host, record, VALUE_INTEGER, what))
                field = record.integer.value;
        };
        switch (attribute) {
        case CTL_VALUE: return writeValue(host, control, record, what);
        case CTL_X: return store(control.x);
        case CTL_Y: return store(control.y);
        // Size is written to setW and setH, whereas a get goes through controlWidth and
        // controlHeight. What is read back is therefore the host's computed size, not directly the
        // number stored here.
        case CTL_W: return store(control.setW);
        case CTL_H: return store(control.setH);
        }
        // Called only to learn whether the attribute is one a get can answer. The settable ones
        // have returned above, so a result here means the hot area or the label width, which are
        // readable but not writable.
        if (integerAttribute(control, attribute, host.font))
            host.transcript.error(what + " is the host's and cannot be set");
        else
            notServed(host, what);
    });
}

}  // namespace layoutsim
