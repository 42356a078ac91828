#pragma once

#include "effects/colour/generic_color_data.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace vantric {

/// Puts one value of the generic theme, by ID, on one target whenever the theme changes, and writes the target's value
/// back into a theme when a scene is cached.
class ColorDataAssignBaseMono : public engine::Component {
public:
    std::string ID;
    /// Else the manager's applier, when that is a generic one.
    engine::Ref<SceneColorInfoGenericMono> sceneColorInfo;

    void SetSceneColorInfo(engine::Ref<SceneColorInfoGenericMono> sci) { sceneColorInfo = sci; }
    /// Silently leaves the target alone when the theme lacks the ID.
    virtual void RefreshColors() = 0;
    virtual void Cache(ColorDataGenericSerializable& cdgs) = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenApplicationQuits() override { _isQuitting = true; }

    /// Null when there is no generic theme to read.
    ColorDataGenericSerializable* InstalledData() const;
    /// The theme's entry of this ID, and whether it was there; a missing one is added to its list and table.
    template <class Entry>
    std::pair<std::shared_ptr<Entry>, bool> EntryIn(ColorDataGenericSerializable& cdgs) const {
        auto& table = cdgs.TableOf<Entry>();
        if (!table) table.emplace();
        if (const auto entry = table->Find(ID)) return {entry, true};
        const auto entry = std::make_shared<Entry>();
        entry->ID = ID;
        cdgs.ListOf<Entry>().push_back(entry);
        table->Add(entry);
        return {entry, false};
    }

private:
    bool _isQuitting = false;

    ENGINE_CLASS(ColorDataAssignBaseMono, engine::Component)
};

/// The mechanism of every kind of assigner: one entry type, one value in it, a way to set and to get that value.
template <class Entry, class Value, Value Entry::*Field>
class ColorDataAssignKind : public ColorDataAssignBaseMono {
public:
    void RefreshColors() override {
        ColorDataGenericSerializable* data = InstalledData();
        if (!data) return;
        if (const auto entry = data->Find<Entry>(ID)) Put((*entry).*Field);
    }

    void Cache(ColorDataGenericSerializable& cdgs) override {
        const Value value = Take();
        const auto [entry, wasThere] = EntryIn<Entry>(cdgs);
        (*entry).*Field = value;
        if (wasThere) WhenCachedOver(cdgs.ListOf<Entry>(), value);
    }

protected:
    virtual void Put(const Value& value) = 0;
    virtual Value Take() = 0;
    /// After an existing entry has taken the value.
    virtual void WhenCachedOver(std::vector<std::shared_ptr<Entry>>& /*list*/, const Value& /*value*/) {}
};

/// Assigners of a colour.
class ColorDataAssignColorBase : public ColorDataAssignKind<CDColorID, engine::Color, &CDColorID::Color> {
public:
    virtual void SetColor(engine::Color c) = 0;
    virtual engine::Color GetColor() = 0;

private:
    void Put(const engine::Color& value) override { SetColor(value); }
    engine::Color Take() override { return GetColor(); }

    ENGINE_CLASS(ColorDataAssignColorBase, ColorDataAssignBaseMono)
};

/// Assigners of a gradient. A copy goes into the theme.
class ColorDataAssignGradientBase
    : public ColorDataAssignKind<CDGradientID, engine::Gradient, &CDGradientID::Gradient> {
public:
    virtual void SetGradient(engine::Gradient g) = 0;
    virtual engine::Gradient GetGradient() = 0;

private:
    void Put(const engine::Gradient& value) override { SetGradient(value); }
    engine::Gradient Take() override;

    ENGINE_CLASS(ColorDataAssignGradientBase, ColorDataAssignBaseMono)
};

/// Assigners of a sprite.
class ColorDataAssignSpriteBase
    : public ColorDataAssignKind<CDSpriteID, engine::Ref<engine::Sprite>, &CDSpriteID::Sprite> {
public:
    virtual engine::Ref<engine::Sprite> GetSprite() = 0;
    virtual void SetSprite(engine::Ref<engine::Sprite> s) = 0;

private:
    void Put(const engine::Ref<engine::Sprite>& value) override { SetSprite(value); }
    engine::Ref<engine::Sprite> Take() override { return GetSprite(); }
    void WhenCachedOver(std::vector<std::shared_ptr<CDSpriteID>>& list,
                        const engine::Ref<engine::Sprite>& value) override;

    ENGINE_CLASS(ColorDataAssignSpriteBase, ColorDataAssignBaseMono)
};

/// Colours a sprite renderer.
class ColorDataAssignColorToSpriteRenderer : public ColorDataAssignColorBase {
public:
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;

    void SetColor(engine::Color c) override { SpriteRenderer->Color = c; }
    engine::Color GetColor() override { return SpriteRenderer->Color; }

    ENGINE_CLASS(ColorDataAssignColorToSpriteRenderer, ColorDataAssignColorBase)
};

/// Colours an interface graphic.
class ColorDataAssignColorToUIGraphic : public ColorDataAssignColorBase {
public:
    engine::Ref<engine::Graphic> Graphic;

    void SetColor(engine::Color c) override { Graphic->SetColor(c); }
    engine::Color GetColor() override { return Graphic->Color(); }

    ENGINE_CLASS(ColorDataAssignColorToUIGraphic, ColorDataAssignColorBase)
};

/// Colours a shadow or an outline.
class ColorDataAssignColorToUIEffect : public ColorDataAssignColorBase {
public:
    engine::Ref<engine::GraphicEffect> BaseMeshEffect;

    void SetColor(engine::Color c) override { BaseMeshEffect->Color = c; }
    engine::Color GetColor() override { return BaseMeshEffect->Color; }

    ENGINE_CLASS(ColorDataAssignColorToUIEffect, ColorDataAssignColorBase)
};

/// Gives a particle system one constant start colour.
class ColorDataAssignColorToParticleSystemStartColor : public ColorDataAssignColorBase {
public:
    engine::Ref<engine::ParticleSystem> ParticleSystem;

    void SetColor(engine::Color c) override;
    engine::Color GetColor() override;

    ENGINE_CLASS(ColorDataAssignColorToParticleSystemStartColor, ColorDataAssignColorBase)
};

/// Gives a line renderer its gradient.
class ColorDataAssignGradientToLineRenderer : public ColorDataAssignGradientBase {
public:
    engine::Ref<engine::LineRenderer> LineRenderer;

    void SetGradient(engine::Gradient g) override { LineRenderer->ColorGradient = std::move(g); }
    engine::Gradient GetGradient() override { return LineRenderer->ColorGradient; }

    ENGINE_CLASS(ColorDataAssignGradientToLineRenderer, ColorDataAssignGradientBase)
};

/// Gives a trail renderer its gradient.
class ColorDataAssignGradientToTrailRenderer : public ColorDataAssignGradientBase {
public:
    engine::Ref<engine::TrailRenderer> TrailRenderer;

    void SetGradient(engine::Gradient g) override { TrailRenderer->ColorGradient = std::move(g); }
    engine::Gradient GetGradient() override { return TrailRenderer->ColorGradient; }

    ENGINE_CLASS(ColorDataAssignGradientToTrailRenderer, ColorDataAssignGradientBase)
};

/// Gives a sprite renderer its sprite.
class ColorDataAssignSpriteToSpriteRenderer : public ColorDataAssignSpriteBase {
public:
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;

    engine::Ref<engine::Sprite> GetSprite() override { return SpriteRenderer->Sprite; }
    void SetSprite(engine::Ref<engine::Sprite> s) override { SpriteRenderer->Sprite = s; }

    ENGINE_CLASS(ColorDataAssignSpriteToSpriteRenderer, ColorDataAssignSpriteBase)
};

/// Gives an interface image its sprite.
class ColorDataAssignSpriteToUIImage : public ColorDataAssignSpriteBase {
public:
    engine::Ref<engine::Image> Image;

    engine::Ref<engine::Sprite> GetSprite() override { return Image->Sprite; }
    void SetSprite(engine::Ref<engine::Sprite> s) override { Image->Sprite = s; }

    ENGINE_CLASS(ColorDataAssignSpriteToUIImage, ColorDataAssignSpriteBase)
};

/// Puts the two colours of a standard-shader record on a material, and reads them back from it.
class ColorDataAssignStandardShaderAlbedoEmissive : public ColorDataAssignBaseMono {
public:
    /// The shared material of the object's mesh renderer, when a file leaves it out.
    engine::Ref<engine::Material> Material;

    void RefreshColors() override;
    void Cache(ColorDataGenericSerializable& cdgs) override;

private:
    void WhenEnabled() override;

    ENGINE_CLASS(ColorDataAssignStandardShaderAlbedoEmissive, ColorDataAssignBaseMono)
};

}  // namespace vantric
