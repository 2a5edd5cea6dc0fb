// What each era of Layout serves: its generic-command version and record,
// the names and sizes of its globals, its product word and text encoding.
#ifndef LAYOUTSIM_ERA_H
#define LAYOUTSIM_ERA_H

#include <cstdint>
#include <string>

#include "layoutsim/host.h"

namespace layoutsim {

struct EraTraits {
    Era era;
    const char *name;
    int genericVersion;  // the first version the activation gets
    bool extendedGeneric;  // the eight-field record
    const char *messagesName;
    int messageEntries;  // 7 or 8 (askName)
    const char *panelsName;
    int panelSlots;  // 13, 14 (destroyControl) or 16 (setParent, getRaster)
    const char *directoryName;
    bool utf8;      // texts are UTF-8; else the system's ANSI code page
    int modelYear;  // in the product word; 0: the word comes from the host version
    int masterVersion;  // a master's activation gets it
    const char *fileRequestName;
    int fileRequestVersion;  // the one version the file requester takes
    const char *sceneInfoName;
    int sceneInfoSize;  // bytes of the scene record
};

const EraTraits &traitsOf(Era era);

// The global a name stands for in an era's host.
enum class Global { None, Messages, Directory, Panels, Product, System, FileRequest, SceneInfo };
Global globalNamed(const HostOptions &options, const std::string &name);

}  // namespace layoutsim

#endif
