/*
 * Layout's binary interface for plug-in modules: the module descriptor, the
 * servers, the globals the plug-in looks up (messages, directories, panels,
 * product word), the panel services with their control records, values and
 * descriptors, drawing, callbacks, masters and their events, the file
 * requester, the scene's file name, the system's kind and key codes.
 *
 * Every record here matches the host's own layout field for field, on 32-bit
 * (x86) and 64-bit (x64) Windows, with the compiler's natural alignment; the
 * test interface_layout_test.cpp asserts every size and offset.  Both the
 * plug-in (Dirvane.p) and the stand-in host (layoutsim) compile against this
 * one file.  Plain C, so that either side may be written in C or C++.
 *
 * The contract both sides keep, for every entry below unless it says
 * otherwise:
 * - Threads: the host calls the activation and every callback on its one
 *   user-interface thread, one call at a time; the plug-in calls the host
 *   only from that thread, and only while an activation of its is running.
 * - Texts passed to the host are read or copied before the call returns;
 *   the plug-in may free or reuse them afterwards.  Texts the host returns
 *   (a directory name) belong to the host: copy them before the next call
 *   into the host.  Texts a plug-in callback returns (a list cell, a popup
 *   item) belong to the plug-in and must stay valid until the host calls
 *   that callback again; the host uses them at once.
 * - Tables and records the host returns or hands over (the services, the
 *   generic-command record, a control record) stay valid for the whole
 *   activation, a control record until its panel is destroyed.
 * - Nothing may unwind across the boundary: neither side throws into the
 *   other.
 */
#ifndef LAYOUT_HOST_INTERFACE_H
#define LAYOUT_HOST_INTERFACE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Every host function and every callback uses the C calling convention
   (x64 has only one). */
#if defined(_WIN32)
#define HOST_CALL __cdecl
#else
#define HOST_CALL
#endif

/* ------------------------------------------------------------------ */
/* Module descriptor and servers                                       */
/* ------------------------------------------------------------------ */

/* Looks up a host global by name.  Unknown names give null.  Use modes:
   transient (the global is valid for the running activation), acquire (valid
   until the same name is released) and release (gives an acquired global
   back; its result is not used). */
typedef void *(HOST_CALL *HostLookupFunc)(const char *name, int useMode);

enum {
    LOOKUP_TRANSIENT = 0, /* the only use mode this plug-in needs */
    LOOKUP_ACQUIRE = 1,
    LOOKUP_RELEASE = 2
};

/* A server's activation: (interface version, lookup, local data, server data).
   The host calls it on its user-interface thread when the user runs the
   server; local data is the class's record (for "LayoutGeneric" the
   generic-command record below), server data what the module's startup
   returned.  It returns one of the results below; "bad version" asks the
   host to try a lower version, if it does so. */
typedef int(HOST_CALL *ActivateFunc)(int version, HostLookupFunc lookup, void *local, void *serverData);

/* Activation results. */
enum {
    ACTIVATE_OK = 0,
    ACTIVATE_BAD_VERSION = 1,
    ACTIVATE_BAD_GLOBAL = 2,
    ACTIVATE_BAD_LOCAL = 3,
    ACTIVATE_BAD_APPLICATION = 4
};

/* One (text, tag) pair of a server's tag list; the list ends with {0, 0}. */
typedef struct ServerTag {
    const char *text;
    uint32_t tag;
} ServerTag;

/* A tag is a kind ORed with a language id (0x0409, US English). */
enum {
    TAG_USER_NAME_US = 0x409,    /* user-visible name */
    TAG_BUTTON_NAME_US = 0x10409 /* button name */
};

/* One server of the module; the table ends with an all-zero record. */
typedef struct ServerRecord {
    const char *className;
    const char *serverName;
    ActivateFunc activate;
    const ServerTag *tags;
} ServerRecord;

enum {
    MODULE_SYNC_WORD = 0x04121994,
    MODULE_INTERFACE_VERSION = 3,
    MODULE_MACHINE_WORD = 0x300 /* every Windows build, 32- and 64-bit */
};

/* The record exported as _mod_descrip. */
typedef struct ModuleDescriptor {
    uint32_t syncWord;
    uint32_t interfaceVersion;
    uint32_t machineWord;
    void *(HOST_CALL *startup)(void);
    void(HOST_CALL *shutdown)(void *serverData);
    const ServerRecord *servers;
} ModuleDescriptor;

/* The interface versions of the "LayoutGeneric" class: 2 in Layout 6 to 9.6,
   6 in 2015 and 2018, 7 from 2020 on.  Every version starts with the same
   six fields, so a server that reads only those serves them all. */
enum {
    GENERIC_VERSION_LAYOUT_6 = 2,
    GENERIC_VERSION_LAYOUT_2015 = 6,
    GENERIC_VERSION_LAYOUT_2020 = 7,
    GENERIC_VERSION_OLDEST = GENERIC_VERSION_LAYOUT_6,
    GENERIC_VERSION_NEWEST = GENERIC_VERSION_LAYOUT_2020
};

/* Layout's generic-command record, handed to a server as its local data.
   The data pointer is the first argument of lookup, execute and evaluate.
   Texts are in the host's encoding (see "Globals" below).  evaluate runs
   a command line such as "ContentDirectory PATH" and returns non-zero when
   the host accepted it. */
typedef struct LayoutGeneric {
    int(HOST_CALL *saveScene)(const char *file);
    int(HOST_CALL *loadScene)(const char *file, const char *name);
    void *data;
    int(HOST_CALL *lookup)(void *data, const char *commandName);
    int(HOST_CALL *execute)(void *data, int command, int argc, const void *argv, void *result);
    int(HOST_CALL *evaluate)(void *data, const char *commandLine);
} LayoutGeneric;

/* A host's dynamic value, seen only through pointers. */
typedef struct DynaValue DynaValue;

/* The record of versions 6 and 7: the six fields above, then two more. */
typedef struct LayoutGenericExtended {
    LayoutGeneric base;
    const char *(HOST_CALL *commandArguments)(void *data);
    int(HOST_CALL *parsedArguments)(void *data, DynaValue **argv);
} LayoutGenericExtended;

/* ------------------------------------------------------------------ */
/* Globals                                                             */
/* ------------------------------------------------------------------ */

/* Each service's name by era.  Whether a later host still answers the
   older names is not documented, so a plug-in asks for the newest first.
   Texts crossing the interface are in the system's ANSI code page up to
   2018 and UTF-8 from 2020 on; global, control type and directory type
   names are plain ASCII in every era. */
#define HOST_MESSAGES_GLOBAL "Info Messages 2"      /* 6 to 9.6: 7 entries */
#define HOST_MESSAGES_GLOBAL_2015 "Info Messages 3" /* 2015: 8 entries */
#define HOST_MESSAGES_GLOBAL_2018 "Info Messages 4" /* 2018 on: 8 entries; UTF-8 from 2020 */
#define HOST_DIRECTORY_GLOBAL "Directory Info"        /* 6 to 2018 */
#define HOST_DIRECTORY_GLOBAL_2020 "Directory Info 2" /* 2020 on: returns UTF-8 */
#define HOST_PANELS_GLOBAL "LWPanelServices"        /* 6 to 9.6 */
#define HOST_PANELS_GLOBAL_2015 "LWPanelServices 2" /* 2015, 2018 */
#define HOST_PANELS_GLOBAL_2020 "LWPanelServices 3" /* 2020 on */
#define HOST_PRODUCT_GLOBAL "Product Info"

/* "Product Info": the lookup's result, cast through uintptr_t, is the
   product word: bits 0-3 product, 4-15 build, 16-19 minor revision,
   20-23 major revision. */
#define PRODUCT_MAJOR(word) ((unsigned)(((word) >> 20) & 0xF))
#define PRODUCT_MINOR(word) ((unsigned)(((word) >> 16) & 0xF))
#define PRODUCT_WORD(major, minor) \
    ((((uint32_t)(major) & 0xF) << 20) | (((uint32_t)(minor) & 0xF) << 16) | 1u)
/* From 2015 on the major revision is 15 and bits 24-29 hold the model year
   minus 2015. */
#define PRODUCT_YEAR_OFFSET(word) ((unsigned)(((word) >> 24) & 0x3F))
#define PRODUCT_WORD_OF_YEAR(year) (PRODUCT_WORD(15, 0) | (((uint32_t)((year) - 2015) & 0x3F) << 24))

/* "Info Messages 2": modal message boxes.  Each returns once the user closed
   the box; the texts are copied for the box.  A second line may be null. */
typedef struct MessageServices {
    void(HOST_CALL *info)(const char *line1, const char *line2);
    void(HOST_CALL *error)(const char *line1, const char *line2);
    void(HOST_CALL *warning)(const char *line1, const char *line2);
    int(HOST_CALL *okCancel)(const char *title, const char *line1, const char *line2);  /* 1 OK, 0 Cancel */
    int(HOST_CALL *yesNo)(const char *title, const char *line1, const char *line2);     /* 1 yes, 0 no */
    int(HOST_CALL *yesNoCancel)(const char *title, const char *line1, const char *line2); /* 2 yes, 1 no, 0 cancel */
    int(HOST_CALL *yesNoAll)(const char *title, const char *line1,
                             const char *line2); /* 3 yes to all, 2 yes, 1 no, 0 cancel */
} MessageServices;

/* "Info Messages 3" and "4": the seven entries above, then a name request. */
typedef struct MessageServicesExtended {
    MessageServices base;
    const char *(HOST_CALL *askName)(const char *title, const char *label, const char *initial);
} MessageServicesExtended;

/* "Directory Info" is this function itself: the named directory, or null
   when the host has none.  The text belongs to the host and may change at
   its next call; copy it at once. */
typedef const char *(HOST_CALL *DirectoryInfoFunc)(const char *typeName);

#define HOST_DIR_SETTINGS "Settings"
#define HOST_DIR_CONTENT "Content"

/* ------------------------------------------------------------------ */
/* Values                                                              */
/* ------------------------------------------------------------------ */

enum {
    VALUE_NULL = 0,
    VALUE_STRING = 1,
    VALUE_INTEGER = 2,
    VALUE_FLOAT = 3,
    VALUE_DISTANCE = 4,
    VALUE_INT_VECTOR = 5,
    VALUE_FLOAT_VECTOR = 6,
    VALUE_DISTANCE_VECTOR = 7,
    VALUE_BOOLEAN = 8,
    VALUE_CHOICE = 9,
    VALUE_SURFACE = 10,
    VALUE_FONT = 11,
    VALUE_TEXT = 12,
    VALUE_LAYERS = 13,
    VALUE_CUSTOM = 14,
    VALUE_RANGE = 15,
    VALUE_ITEM = 16,
    VALUE_PERCENT = 17,
    VALUE_POPUP = 18,
    VALUE_AREA = 19,
    VALUE_XPANEL = 20,
    VALUE_TREE = 21,
    VALUE_MULTI_LIST = 22
};

/* On set the host copies the text; on get it copies at most length - 1
   bytes of the control's text and a terminator into the plug-in's buffer. */
typedef struct StringValue {
    int type; /* VALUE_STRING */
    char *buffer;
    int length; /* size of buffer; a read copies at most length - 1 characters */
} StringValue;

typedef struct IntegerValue {
    int type; /* VALUE_INTEGER */
    int value;
    int defaultValue;
} IntegerValue;

typedef struct FloatValue {
    int type;
    double value;
    double defaultValue;
} FloatValue;

typedef struct IntVectorValue {
    int type;
    int values[3];
    int defaultValue;
} IntVectorValue;

typedef struct FloatVectorValue {
    int type;
    double values[3];
    double defaultValue;
} FloatVectorValue;

typedef struct CustomValue {
    int type;
    int values[4];
} CustomValue;

/* Callbacks and user data travel in the pointer member; the host does not
   look at the type for them (VALUE_INTEGER is what hosts of this era expect). */
typedef struct PointerValue {
    int type;
    void *pointer;
} PointerValue;

/* The value handed to every control get and set: always a whole union, since
   the host may write more than the member the plug-in reads. */
typedef union ValueRecord {
    int type;
    StringValue string;
    IntegerValue integer;
    FloatValue real;
    IntVectorValue intVector;
    FloatVectorValue floatVector;
    CustomValue custom;
    PointerValue pointer;
} ValueRecord;

/* ------------------------------------------------------------------ */
/* Panels and controls                                                 */
/* ------------------------------------------------------------------ */

typedef struct HostPanel *PanelID;

/* A control is the record that addControl returns; its address is the
   control's id, passed back to its own functions. */
typedef struct ControlRecord ControlRecord;
typedef ControlRecord *ControlID;

struct ControlRecord {
    void(HOST_CALL *draw)(ControlID control, int drawMode);
    void(HOST_CALL *get)(ControlID control, int attribute, ValueRecord *value);
    void(HOST_CALL *set)(ControlID control, int attribute, ValueRecord *value);
    void *privateData; /* the host's */
};

/* Callbacks.  userData is what was set with the user-data attribute. */
typedef void(HOST_CALL *ControlEventFunc)(ControlID control, void *userData);
typedef void(HOST_CALL *ControlDrawFunc)(ControlID control, void *userData, int drawMode);
typedef void(HOST_CALL *PanelDrawFunc)(PanelID panel, void *userData, int drawMode);
typedef void(HOST_CALL *PanelHookFunc)(PanelID panel, void *userData); /* open, close, activate */
typedef int(HOST_CALL *PanelKeysFunc)(PanelID panel, void *userData, unsigned short key);
typedef int(HOST_CALL *ItemCountFunc)(void *userData);
typedef const char *(HOST_CALL *ItemNameFunc)(void *userData, int index);
typedef const char *(HOST_CALL *CellTextFunc)(void *userData, int row, int column);
typedef int(HOST_CALL *ColumnWidthFunc)(void *userData, int column);

/* Control descriptors: a union whose first member is the type. */
enum {
    DESC_STRING = 1,        /* EditControl, InfoControl, DirControl, LoadControl, SaveButtonControl */
    DESC_BOOLEAN = 8,       /* BoolControl, BoolButtonControl */
    DESC_CHOICE = 9,        /* PopupControl, ChoiceControl */
    DESC_CUSTOM_POPUP = 18, /* CustomPopupControl */
    DESC_AREA = 19,         /* ButtonControl, CanvasControl */
    DESC_MULTI_LIST = 22    /* MultiListBoxControl */
};

typedef struct StringDesc {
    int type;
    int width; /* characters; pixels for SaveButtonControl */
} StringDesc;

typedef struct ChoiceDesc {
    int type;
    const char **items; /* ended by a null entry */
    int width;          /* the width of a PopupControl, the orientation of a ChoiceControl */
} ChoiceDesc;

typedef struct CustomPopupDesc {
    int type;
    int width;
    ItemCountFunc count;
    ItemNameFunc name;
} CustomPopupDesc;

typedef struct AreaDesc {
    int type;
    int width;
    int height; /* 0: the host's default */
} AreaDesc;

typedef struct MultiListDesc {
    int type;
    int width;
    int visibleRows;
    int top;
    ItemCountFunc count;
    CellTextFunc cell;
    ColumnWidthFunc columnWidth; /* 0 ends the columns */
} MultiListDesc;

typedef union ControlDesc {
    int type;
    StringDesc string;
    ChoiceDesc choice;
    CustomPopupDesc customPopup;
    AreaDesc area;
    MultiListDesc multiList;
    /* The largest descriptor of any era's host (2015 on: 32 bytes on x86,
       56 on x64); the union is sized for it, since a host may read that
       far.  Keep it zeroed and set only what the control uses. */
    void *pointerWords[7];
    int intWords[8];
} ControlDesc;

/* Panel attributes, through the panel's get and set.  Integer attributes
   pass the address of an int; pointer attributes pass the pointer value
   itself as the void * argument. */
enum {
    PAN_X = 0,
    PAN_Y = 1,
    PAN_W = 2,
    PAN_H = 3,
    PAN_MOUSE_X = 4,
    PAN_MOUSE_Y = 5,
    PAN_FLAGS = 6,
    PAN_USER_DRAW = 7,     /* PanelDrawFunc */
    PAN_USER_ACTIVATE = 8, /* PanelHookFunc */
    PAN_USER_OPEN = 9,     /* PanelHookFunc */
    PAN_USER_CLOSE = 10,   /* PanelHookFunc */
    PAN_TITLE = 11,
    PAN_USER_DATA = 12,
    PAN_USER_KEYS = 13,    /* PanelKeysFunc */
    PAN_INSTANCE = 14,
    PAN_MOUSE_BUTTON = 15,
    PAN_MOUSE_MOVE = 16,
    PAN_PANEL_FUNCTIONS = 17,
    PAN_VERSION = 18,
    PAN_RESULT = 19,
    PAN_HOST_DISPLAY = 20,
    PAN_KEY_UPS = 21,
    PAN_QUALIFIERS = 22,
    PAN_TO_FRONT = 23
};

/* Control attributes, through the control's get and set with a ValueRecord. */
enum {
    CTL_X = 0,
    CTL_Y = 1,
    CTL_W = 2,
    CTL_H = 3,
    CTL_VALUE = 4,
    CTL_HOT_X = 5,
    CTL_HOT_Y = 6,
    CTL_HOT_W = 7,
    CTL_HOT_H = 8,
    CTL_LABEL_WIDTH = 9,
    CTL_MOUSE_X = 10,
    CTL_MOUSE_Y = 11,
    CTL_FLAGS = 12,
    CTL_USER_DRAW = 13, /* pointer: ControlDrawFunc */
    CTL_USER_EVENT = 14, /* pointer: ControlEventFunc */
    CTL_LABEL = 15,
    CTL_USER_DATA = 16, /* pointer */
    CTL_PANEL = 17,
    CTL_PANEL_FUNCTIONS = 18,
    CTL_RANGE_MIN = 19,
    CTL_RANGE_MAX = 20,
    CTL_ACTIVATE = 21
};

/* Open flags (bits).  Without PANEL_OPEN_BLOCKING, open returns at once and
   the plug-in runs the panel with handle. */
enum {
    PANEL_OPEN_BLOCKING = 1,      /* open returns when the panel closes */
    PANEL_OPEN_CANCEL = 2,        /* a Cancel button */
    PANEL_OPEN_FRAME = 4,
    PANEL_OPEN_MOUSE_TRAP = 8,
    PANEL_OPEN_PASS_ALL_KEYS = 16, /* Return and Escape go to the user-keys callback */
    PANEL_OPEN_ABORT = 32,
    PANEL_OPEN_NO_BUTTONS = 64,
    PANEL_OPEN_RESIZE = 128
};

/* Event flags for handle; both together return only when the panel has closed. */
enum {
    PANEL_EVENTS_BLOCKING = 1,
    PANEL_EVENTS_ALL = 2,
    PANEL_EVENTS_UNTIL_CLOSED = PANEL_EVENTS_BLOCKING | PANEL_EVENTS_ALL
};

/* Draw modes of panels and controls. */
enum {
    DRAW_ERASE = 0,
    DRAW_RENDER = 1,
    DRAW_GHOST = 2,
    DRAW_REFRESH = 3
};

/* Palette colours: 4136 + an index.  A colour argument may instead be
   packed RGB (see PACKED_RGB). */
enum {
    COLOUR_NONE = 4136,
    COLOUR_INVERT = 4137,
    COLOUR_BACKGROUND = 4138,
    COLOUR_TEXT_BLACK = 4139, /* normal text */
    COLOUR_TEXT_WHITE = 4140, /* headline */
    COLOUR_INFO_BACKGROUND = 4141,
    COLOUR_INFO_TEXT = 4142,
    COLOUR_INFO_DISABLED = 4143,
    COLOUR_EDIT_BACKGROUND = 4144,
    COLOUR_EDIT_TEXT = 4145,      /* dark yellow */
    COLOUR_TEXT_YELLOW = 4146,    /* edit selection: light yellow */
    COLOUR_EDIT_DISABLED = 4147,
    COLOUR_BLACK = 4148,
    COLOUR_SHADOW = 4149,
    COLOUR_LOWERED = 4150,
    COLOUR_RAISED = 4151,
    COLOUR_HIGHLIGHT = 4152
};

/* A packed RGB colour: blue in bits 8-15, green in bits 0-7. */
#define PACKED_RGB(r, g, b) \
    ((int)(0x01000000u | (((uint32_t)(r) & 0xFF) << 16) | (((uint32_t)(b) & 0xFF) << 8) | ((uint32_t)(g) & 0xFF)))
#define PACKED_RGB_FLAG 0x01000000

/* The display metrics that dispMetrics points at. */
typedef struct DisplayMetrics {
    int width;
    int height;
    int pixelX;
    int pixelY;
    int maxColours;
    int depth;
    int textHeight;
    int textAscent;
} DisplayMetrics;

/* Drawing into a panel, in panel coordinates ("drawFuncs" of the panel services). */
typedef struct DrawServices {
    void(HOST_CALL *drawPixel)(PanelID panel, int colour, int x, int y);
    void(HOST_CALL *drawRGBPixel)(PanelID panel, int r, int g, int b, int x, int y);
    void(HOST_CALL *drawLine)(PanelID panel, int colour, int x, int y, int x2, int y2);
    void(HOST_CALL *drawBox)(PanelID panel, int colour, int x, int y, int w, int h);
    void(HOST_CALL *drawRGBBox)(PanelID panel, int r, int g, int b, int x, int y, int w, int h);
    void(HOST_CALL *drawBorder)(PanelID panel, int indent, int x, int y, int w, int h); /* h 0: a divider */
    int(HOST_CALL *textWidth)(PanelID panel, const char *text);
    void(HOST_CALL *drawText)(PanelID panel, const char *text, int colour, int x, int y);
    const DisplayMetrics *(HOST_CALL *dispMetrics)(void);
} DrawServices;

/* "LWPanelServices".  The table has no version field.
   create gives a new, closed panel, or null when the host refuses one;
   destroy ends it and its controls.  open shows it: with the blocking flag it
   returns once the user closed the panel, otherwise at once, and handle then
   runs its events.  get and set read and write panel attributes (see below
   for how values travel).  addControl adds a control of a named type
   (plain ASCII) with its descriptor, read at once, and a label, copied;
   it returns the control's record or null.  Callbacks set on a panel or a
   control run on the host's thread while the panel handles its events. */
typedef struct PanelServices {
    PanelID(HOST_CALL *create)(const char *title, void *reserved); /* reserved: always null */
    void(HOST_CALL *destroy)(PanelID panel);
    int(HOST_CALL *open)(PanelID panel, int openFlags);
    int(HOST_CALL *handle)(PanelID panel, int eventFlags);
    void(HOST_CALL *draw)(PanelID panel, int drawMode);
    void(HOST_CALL *close)(PanelID panel);
    void(HOST_CALL *get)(PanelID panel, int attribute, void *value);
    void(HOST_CALL *set)(PanelID panel, int attribute, void *value);
    ControlID(HOST_CALL *addControl)(PanelID panel, const char *typeName, ControlDesc *desc, const char *label);
    ControlID(HOST_CALL *nextControl)(PanelID panel, ControlID after);
    DrawServices *drawFuncs;
    void *userData; /* free for the plug-in */
    /* The plug-in stores its lookup function here before it creates a file
       or directory control, whose requesters need it. */
    HostLookupFunc globalFun;
} PanelServices;

/* "LWPanelServices 2" (2015, 2018) appends destroyControl; "LWPanelServices 3"
   (2020 on) also setParent and getRaster.  The thirteen slots above keep
   their places in every era. */
typedef struct PanelServices2015 {
    PanelServices base;
    void(HOST_CALL *destroyControl)(PanelID panel, ControlID control);
} PanelServices2015;

typedef struct PanelServices2020 {
    PanelServices2015 base;
    void(HOST_CALL *setParent)(PanelID panel, PanelID parent); /* before open */
    void *(HOST_CALL *getRaster)(PanelID panel);
} PanelServices2020;

/* ------------------------------------------------------------------ */
/* Masters                                                             */
/* ------------------------------------------------------------------ */

/* A master handler is a server of this class; its activation gets the
   master record below as its local data, fills it and returns.  The host
   then creates an instance and calls its event function for every event.
   Version 4 in Layout 6 to 2018, 5 from 2020 on (texts in UTF-8); the
   records are the same in every era. */
#define HOST_MASTER_CLASS "MasterHandler"
enum {
    MASTER_VERSION_LAYOUT_6 = 4,
    MASTER_VERSION_LAYOUT_2020 = 5
};

/* An instance is whatever the plug-in's create returns; a null error text
   means no error. */
typedef void *MasterInstance;
typedef const char *HostError;

/* The records of a scene's stored plug-in data.  A master that stores
   nothing never reads them; they are seen only through pointers. */
typedef struct LoadState LoadState;
typedef struct SaveState SaveState;

/* The instance's life, filled in by the plug-in.  create gets priv as it
   was set, a context the host does not describe, and a place for an error
   text (with a null result).  A null save keeps the master out of saved
   scenes, so that loading a scene never adds another instance of it. */
typedef struct InstanceFuncs {
    void *priv;
    MasterInstance(HOST_CALL *create)(void *priv, void *context, HostError *error);
    void(HOST_CALL *destroy)(MasterInstance instance);
    HostError(HOST_CALL *copy)(MasterInstance to, MasterInstance from);
    HostError(HOST_CALL *load)(MasterInstance instance, const LoadState *state);
    HostError(HOST_CALL *save)(MasterInstance instance, const SaveState *state);
    const char *(HOST_CALL *describe)(MasterInstance instance); /* one line */
} InstanceFuncs;

/* The items the instance depends on; all may stay null. */
typedef struct ItemFuncs {
    const void *(HOST_CALL *useItems)(MasterInstance instance);
    void(HOST_CALL *changeID)(MasterInstance instance, const void *oldAndNewIds);
    void(HOST_CALL *changeName)(MasterInstance instance, const void *nameChange);
} ItemFuncs;

/* What an event brings: its code, its data (for the scene events a file
   name the host owns: copy it), and the host's commands, as in the
   generic-command record. */
typedef struct MasterAccess {
    int eventCode;
    void *eventData;
    void *data;
    int(HOST_CALL *lookup)(void *data, const char *commandName);
    int(HOST_CALL *execute)(void *data, int command, int argc, const void *argv, void *result);
    int(HOST_CALL *evaluate)(void *data, const char *commandLine);
} MasterAccess;

/* The master record.  The host provides inst and item (item may be null);
   the plug-in fills their members, type, event and flags.  The event's
   result is not used (return 0). */
typedef struct MasterHandler {
    InstanceFuncs *inst;
    ItemFuncs *item;
    int type;
    double(HOST_CALL *event)(MasterInstance instance, const MasterAccess *access);
    unsigned int(HOST_CALL *flags)(MasterInstance instance);
} MasterHandler;

/* A scene master goes with the scene; a Layout master survives clears and
   stays until it is removed, provided its flags hold MASTER_FLAG_LAYOUT. */
enum {
    MASTER_TYPE_SCENE = 0,
    MASTER_TYPE_LAYOUT = 1
};
enum {
    MASTER_FLAG_LAYOUT = 1,
    MASTER_FLAG_NOTIFICATIONS = 2, /* needed for every EVENT_NOTIFY_ code */
    MASTER_FLAG_MESH_POINTS = 4,
    MASTER_FLAGS_KNOWN = 7
};

/* The events a master may get; the scene events' data is a file or scene
   name. */
enum {
    EVENT_NOTHING = 0,
    EVENT_COMMAND = 1, /* data: the command line */
    EVENT_TIME = 2,
    EVENT_SELECT = 3,
    EVENT_RENDER_DONE = 4,
    EVENT_NOTIFY_SCENE_CLEAR_STARTING = 0x113,
    EVENT_NOTIFY_SCENE_CLEAR_COMPLETE = 0x114,
    EVENT_NOTIFY_SCENE_LOAD_STARTING = 0x115,
    EVENT_NOTIFY_SCENE_LOAD_COMPLETE = 0x116,
    EVENT_NOTIFY_SCENE_SAVE_STARTING = 0x117,
    EVENT_NOTIFY_SCENE_SAVE_COMPLETE = 0x118
};

/* ------------------------------------------------------------------ */
/* The file requester, the scene's file name and the system            */
/* ------------------------------------------------------------------ */

/* The file requester global is a function: (version, local record) -> an
   activation result; the user's answer is in the record's result. */
#define HOST_FILE_REQUEST_GLOBAL "File Request 2"      /* 6 to 2018: version 3 */
#define HOST_FILE_REQUEST_GLOBAL_2020 "File Request 3" /* 2020 on: version 4, texts UTF-8 */
enum {
    FILE_REQUEST_VERSION = 3,
    FILE_REQUEST_VERSION_2020 = 4
};
enum {
    FILE_REQUEST_LOAD = 1,
    FILE_REQUEST_SAVE = 2,
    FILE_REQUEST_DIRECTORY = 3,
    FILE_REQUEST_MULTI_LOAD = 4
};

/* The requester's record.  fileType names a kind of file ("Scenes"), not a
   pattern.  path, baseName and fullName are the plug-in's buffers, each of
   bufferSize bytes: path holds the starting folder on the way in, and on
   the way out the three hold the chosen file's folder, name and full path.
   result: 1 chosen, 0 cancelled, negative on failure. */
typedef struct FileRequestLocal {
    int requestType;
    int result;
    const char *title;
    const char *fileType;
    char *path;
    char *baseName;
    char *fullName;
    int bufferSize;
    int(HOST_CALL *pickName)(void); /* multi-load only */
} FileRequestLocal;

typedef int(HOST_CALL *FileRequestFunc)(int version, FileRequestLocal *local);

#define HOST_FILE_TYPE_SCENES "Scenes"

/* The scene now: the global gives a read-only record whose first two
   fields are the scene's name and its file's name; the rest (counts,
   frames, render settings) the plug-in does not read.  The record's size
   grows by era. */
#define HOST_SCENE_INFO_GLOBAL "LW Scene Info 6"       /* 6 to 9.6 */
#define HOST_SCENE_INFO_GLOBAL_2015 "LW Scene Info 10" /* 2015 */
#define HOST_SCENE_INFO_GLOBAL_2018 "LW Scene Info 11" /* 2018 */
#define HOST_SCENE_INFO_GLOBAL_2020 "LW Scene Info 12" /* 2020 on: texts UTF-8 */
typedef struct SceneInfo {
    const char *name;
    const char *fileName;
} SceneInfo;
enum {
    SCENE_INFO_SIZE_LAYOUT_6 = sizeof(void *) == 8 ? 328 : 296,
    SCENE_INFO_SIZE_LAYOUT_2015 = sizeof(void *) == 8 ? 400 : 352,
    SCENE_INFO_SIZE_LAYOUT_2018 = sizeof(void *) == 8 ? 424 : 384 /* 2018 on */
};

/* "System ID": the lookup's result, cast through uintptr_t, is the word;
   its top four bits tell the program: a render node (ScreamerNet) when they
   are SYSTEM_RENDER_NODE.  A render node runs no commands. */
#define HOST_SYSTEM_GLOBAL "System ID"
#define SYSTEM_PROGRAM(word) ((uint32_t)(word) & 0xF0000000u)
#define SYSTEM_RENDER_NODE 0x20000000u

/* ------------------------------------------------------------------ */
/* Keys                                                                */
/* ------------------------------------------------------------------ */

/* Ordinary characters arrive as their own codes, special keys from 0x1000. */
enum {
    KEY_F1 = 0x1001, /* to F12 0x100C */
    KEY_LEFT = 0x1010,
    KEY_RIGHT = 0x1011,
    KEY_UP = 0x1012,
    KEY_DOWN = 0x1013,
    KEY_DELETE = 0x1020,
    KEY_HELP = 0x1021,
    KEY_RETURN = 0x1022,
    KEY_KEYPAD_ENTER = 0x1057,
    KEY_HOME = 0x108F,
    KEY_END = 0x1090,
    KEY_PAGE_UP = 0x1091,
    KEY_PAGE_DOWN = 0x1092
};

/* Qualifier bits. */
enum {
    QUALIFIER_CTRL = 1,
    QUALIFIER_SHIFT = 2,
    QUALIFIER_ALT = 4
};

#ifdef __cplusplus
}
#endif

#endif
