/*
 * The host interface: every type, table and function through which the
 * plug-in talks to Layout, declared from what the plug-in uses.  Both sides
 * compile against this one file: the plug-in (Dirvane.p) and the stand-in
 * host (layoutsim).  Plain C, so that either side may be written in C or C++.
 *
 * Numbers chosen by us (attribute codes, palette codes beyond the ones the
 * plug-in names, descriptor layouts) are part of this contract and must not
 * change without changing both sides.
 */
#ifndef DIRVANE_HOST_INTERFACE_H
#define DIRVANE_HOST_INTERFACE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------ */
/* Module descriptor and servers                                       */
/* ------------------------------------------------------------------ */

/* Looks up a host global by name; use mode is always 0 for this plug-in.
   Unknown names give null. */
typedef void *(*HostLookupFunc)(const char *name, int useMode);

/* A server's activation: (interface version, lookup, local data, server data). */
typedef int (*ActivateFunc)(int version, HostLookupFunc lookup, void *local, void *serverData);

/* One (text, tag) pair of a server's tag list; the list ends with {0, 0}. */
typedef struct ServerTag {
    const char *text;
    uint32_t tag;
} ServerTag;

enum {
    TAG_USER_NAME_US = 0x409,     /* user-visible name, US English */
    TAG_BUTTON_NAME_US = 0x10409  /* button name, US English */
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
    MODULE_MACHINE_WORD = 0x300
};

/* The record exported as _mod_descrip. */
typedef struct ModuleDescriptor {
    uint32_t syncWord;
    uint32_t interfaceVersion;
    uint32_t machineWord;
    void *(*startup)(void);
    void (*shutdown)(void *serverData);
    const ServerRecord *servers;
} ModuleDescriptor;

/* The interface version a generic-command server accepts. */
enum { GENERIC_INTERFACE_VERSION = 2 };

/* Layout's generic-command record, handed to a server as its local data.
   Only the data pointer (third field) and the command evaluation (sixth
   field) are used; the other fields are host functions the plug-in never
   calls, kept so that the two used fields sit where the host puts them. */
typedef struct LayoutGeneric {
    void (*reserved1)(void);
    void (*reserved2)(void);
    void *data;
    void (*reserved4)(void);
    void (*reserved5)(void);
    int (*evaluate)(void *data, const char *command);
} LayoutGeneric;

/* ------------------------------------------------------------------ */
/* Global names                                                        */
/* ------------------------------------------------------------------ */

#define HOST_MESSAGES_GLOBAL "Info Messages 2"
#define HOST_DIRECTORY_GLOBAL "Directory Info"
#define HOST_PANELS_GLOBAL "LWPanelServices"
#define HOST_PRODUCT_GLOBAL "Product Info"

/* "Product Info": the lookup's result, cast to an unsigned integer, is the
   product word. */
#define PRODUCT_MAJOR(word) ((unsigned)(((word) >> 20) & 0xF))
#define PRODUCT_MINOR(word) ((unsigned)(((word) >> 16) & 0xF))
#define PRODUCT_WORD(major, minor) ((((uint32_t)(major) & 0xF) << 20) | (((uint32_t)(minor) & 0xF) << 16))

/* "Info Messages 2": modal message boxes. */
typedef struct MessageServices {
    /* An error box with a first line and an optional second line (null for none). */
    void (*error)(const char *line1, const char *line2);
    /* An OK/Cancel question; non-zero for OK. */
    int (*okCancel)(const char *title, const char *line1, const char *line2);
} MessageServices;

/* "Directory Info": the named directory ("Settings", "Content"), or null. */
typedef const char *(*DirectoryInfoFunc)(const char *kind);

#define HOST_DIR_SETTINGS "Settings"
#define HOST_DIR_CONTENT "Content"

/* ------------------------------------------------------------------ */
/* Panels                                                              */
/* ------------------------------------------------------------------ */

typedef struct HostPanel *PanelID;
typedef struct HostControl *ControlID;

/* Value records for control get and set. */
enum {
    VALUE_TEXT = 1,    /* text: buffer and its length */
    VALUE_INTEGER = 2, /* integer */
    VALUE_POINTER = 3  /* pointer: callbacks and user data */
};

typedef struct TextValue {
    int type; /* VALUE_TEXT */
    char *buffer;
    int length; /* size of buffer; a read copies at most length - 1 characters */
} TextValue;

typedef struct IntegerValue {
    int type; /* VALUE_INTEGER */
    int value;
} IntegerValue;

typedef struct PointerValue {
    int type; /* VALUE_POINTER */
    void *pointer;
} PointerValue;

typedef union ValueRecord {
    int type;
    TextValue text;
    IntegerValue integer;
    PointerValue pointer;
} ValueRecord;

/* Callbacks.  userData is what was set with the USER_DATA attribute. */
typedef void (*ControlEventFunc)(ControlID control, void *userData);
typedef void (*ControlDrawFunc)(ControlID control, void *userData, int drawMode);
typedef void (*PanelDrawFunc)(PanelID panel, void *userData, int drawMode);
typedef void (*PanelOpenFunc)(PanelID panel, void *userData);
typedef void (*PanelKeysFunc)(PanelID panel, void *userData, int key);
typedef int (*ItemCountFunc)(void *userData);
typedef const char *(*ItemNameFunc)(void *userData, int index);
typedef const char *(*CellTextFunc)(void *userData, int row, int column);
typedef int (*ColumnWidthFunc)(void *userData, int column);

/* Control descriptor kinds. */
enum {
    DESC_TEXT = 1,          /* width in characters */
    DESC_BOOLEAN = 8,       /* nothing */
    DESC_CHOICE = 9,        /* item list, width in pixels */
    DESC_CUSTOM_POPUP = 18, /* width, item count and item name callbacks */
    DESC_AREA = 19,         /* width, height in pixels (0: the host's default) */
    DESC_MULTI_LIST = 22    /* width, visible rows, first row, three callbacks */
};

typedef struct TextDesc {
    int kind;
    int width;
} TextDesc;

typedef struct ChoiceDesc {
    int kind;
    const char **items; /* ended by a null entry */
    int width;
} ChoiceDesc;

typedef struct CustomPopupDesc {
    int kind;
    int width;
    ItemCountFunc count;
    ItemNameFunc name;
} CustomPopupDesc;

typedef struct AreaDesc {
    int kind;
    int width;
    int height;
} AreaDesc;

typedef struct MultiListDesc {
    int kind;
    int width;
    int visibleRows;
    int firstRow;
    ItemCountFunc rowCount;
    CellTextFunc cellText;
    ColumnWidthFunc columnWidth;
} MultiListDesc;

typedef union ControlDesc {
    int kind;
    TextDesc text;
    ChoiceDesc choice;
    CustomPopupDesc customPopup;
    AreaDesc area;
    MultiListDesc multiList;
} ControlDesc;

/* Control attributes. */
enum {
    CTL_X = 0,
    CTL_Y,
    CTL_W,
    CTL_H,
    CTL_VALUE,
    CTL_HOT_X,
    CTL_HOT_Y,
    CTL_HOT_W,
    CTL_HOT_H,
    CTL_LABEL_WIDTH,
    CTL_USER_DRAW, /* pointer: ControlDrawFunc */
    CTL_EVENT,     /* pointer: ControlEventFunc */
    CTL_USER_DATA  /* pointer */
};

/* Panel attributes; values pass through a pointer to an int or a pointer. */
enum {
    PAN_X = 0,
    PAN_Y,
    PAN_W,
    PAN_H,
    PAN_USER_DATA,  /* void * */
    PAN_USER_DRAW,  /* PanelDrawFunc */
    PAN_USER_OPEN,  /* PanelOpenFunc */
    PAN_USER_KEYS   /* PanelKeysFunc */
};

/* Control draw modes. */
enum {
    DRAW_ERASE = 0,
    DRAW_NORMAL = 1,
    DRAW_GHOST = 2,
    DRAW_REFRESH = 3
};

/* Panel open flags and event processing flags. */
enum {
    PANEL_OPEN_MODAL = 1,     /* returns when the user closes the panel */
    PANEL_OPEN_NONBLOCK = 16, /* shows the panel and returns at once */
    PANEL_PROCESS_EVENTS = 3  /* event processing until the panel closes */
};

/* Text colours of the host's palette. */
enum {
    COLOUR_TEXT_BLACK = 4139,
    COLOUR_TEXT_WHITE = 4140,
    COLOUR_TEXT_YELLOW = 4146
};

/* Display metrics. */
typedef struct DisplayMetrics {
    int screenWidth;
    int screenHeight;
    int textHeight;
} DisplayMetrics;

/* Drawing into a panel, in panel coordinates. */
typedef struct DrawServices {
    void (*rgbPixel)(PanelID panel, int r, int g, int b, int x, int y);
    void (*rgbBox)(PanelID panel, int r, int g, int b, int x, int y, int w, int h);
    void (*text)(PanelID panel, const char *text, int colour, int x, int y);
    int (*textWidth)(PanelID panel, const char *text);
    const DisplayMetrics *(*metrics)(void);
} DrawServices;

/* "LWPanelServices". */
typedef struct PanelServices {
    PanelID (*create)(const char *title);
    void (*destroy)(PanelID panel);
    int (*open)(PanelID panel, int flags);
    int (*processEvents)(PanelID panel, int flags);
    void (*close)(PanelID panel);
    void (*draw)(PanelID panel, int mode);
    void (*get)(PanelID panel, int attribute, void *value);
    void (*set)(PanelID panel, int attribute, void *value);

    ControlID (*addControl)(PanelID panel, const char *type, ControlDesc *desc, const char *label);
    void (*drawControl)(ControlID control, int mode);
    void (*getControl)(ControlID control, int attribute, ValueRecord *value);
    void (*setControl)(ControlID control, int attribute, ValueRecord *value);

    const DrawServices *drawing;
} PanelServices;

#ifdef __cplusplus
}
#endif

#endif
