#pragma once
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/WebBrowser.h"

using platform::Object;

class TForm1 : public platform::Form {
public:
    // Components, bound by name from the stored layout.
    platform::WebBrowser* WebBrowser1 = nullptr;

    // Handlers.
    void web1Execute(Object* Sender);
    void domuExecute(Object* Sender);
    void Action1Execute(Object* Sender);
    void FormCreate(Object* Sender);

    static const platform::FormDef& StoredLayout();

protected:
    std::span<const PublishedMethod> Methods() const override;
    std::span<const PublishedField> Fields() const override;
};

extern TForm1* Form1;
