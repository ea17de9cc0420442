/*
 * Checks the pool that hands out source controllers and takes them back. The first tests boot the
 * real audio objects and use the pool through its component; the later ones build pool data by
 * hand from registered templates. A template has a record with a list of available objects that
 * works as a stack: taking removes from the end, returning adds to the end, and an empty list
 * makes a new object. By hand the order is CreateTemplateData, optionally PreloadObjects, then
 * Init, before anything is taken.
 */
#include <gtest/gtest.h>

#include "AudioFrameworkFixture.h"
#include "framework/audio/AudioSourcesPool.h"

using namespace engine;
using testaudio::AudioFrameworkTest;
using vq::AudioServices;
using vq::AudioSourceController;
using vq::AudioSourcesPool;

class PoolTest : public AudioFrameworkTest {
protected:
    // The delay is set inside the scene builder, so it is in place before the pool awakes.
    AudioSourcesPool* BootPool(float delay = 0) {
        Boot([delay](vq::AudioController& c) { c.audioPool->pool.delayObjectAvailabilityBy = delay; });
        return AudioSourcesPool::Instance();
    }
};

TEST_F(PoolTest, SourcesAreTakenFromTheEndAndComeBackFirst) {
    AudioSourcesPool* pool = BootPool();
    ASSERT_TRUE(pool);
    // A reference to the pool's own record, so the sizes and the index read later are current. The
    // name hides the fixture's rec().
    auto& rec = pool->pool.poolTemplateDataList.at(0);
    EXPECT_EQ(rec.availableObjects.size(), size_t{AudioServices::kPreloadedSources});
    EXPECT_TRUE(pool->pool.AllObjectsAvailable());

    AudioSourceController* a = pool->CreateAudioSource();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->gameObject()->name, "AudioSource_7");  // the last preloaded one
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->TemplateReference(), "AudioSource");
    EXPECT_EQ(a->PoolReference(), &pool->pool);
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_FALSE(pool->pool.AllObjectsAvailable());

    pool->ReturnAudioSource(a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(pool->pool.AllObjectsAvailable());
    // The returned source went to the end of the list and is therefore the next one taken.
    EXPECT_EQ(pool->CreateAudioSource(), a);
    pool->ReturnAudioSource(a);
    pool->ReturnAudioSource(a);  // not taken: nothing
    EXPECT_EQ(rec.availableObjects.size(), size_t{AudioServices::kPreloadedSources});

    // Beyond the preloaded ones, new sources are made with the next running numbers.
    std::vector<AudioSourceController*> all;
    // The preloaded sources run out two takes before the end, so the last two are made on demand
    // as AudioSource_8 and AudioSource_9. The index then holds the next free number, 10.
    for (int i = 0; i < AudioServices::kPreloadedSources + 2; ++i) all.push_back(pool->CreateAudioSource());
    EXPECT_EQ(all.back()->gameObject()->name, "AudioSource_9");
    EXPECT_EQ(rec.index, 10);
}

TEST_F(PoolTest, AnAvailabilityDelayKeepsAReturnedSourceBackOnGameTime) {
    AudioSourcesPool* pool = BootPool(0.5f);
    AudioSourceController* a = pool->CreateAudioSource();
    pool->ReturnAudioSource(a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    // Were it available, the returned source would be last in the list and taken first; getting
    // another one shows it is held back. The fourth frame completes the 0.5 s.
    EXPECT_NE(pool->CreateAudioSource(), a);
    Frames(3, 0.125f);
    EXPECT_NE(pool->CreateAudioSource(), a);  // 0.375 s waited
    Frames(1, 0.125f);
    EXPECT_EQ(pool->CreateAudioSource(), a);
}

TEST_F(PoolTest, BrokenRecordsAreLoggedOrDroppedAndThePoolCarriesOn) {
    AudioSourcesPool* pool = BootPool();
    auto& rec = pool->pool.poolTemplateDataList.at(0);
    rec.availableObjects.push_back(nullptr);
    // The null record now sits at the end, so the last real one, AudioSource_7, is second from the
    // end.
    AudioSourceController* last = rec.availableObjects[rec.availableObjects.size() - 2]->poob.get();
    Object::Destroy(last->gameObject());
    Frames(1);
    AudioSourceController* got = pool->CreateAudioSource();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->gameObject()->name, "AudioSource_6");
    EXPECT_TRUE(log.Contains("poobData is null. poolname AudioSource"));
    // One record was added and three left the list: the null one, the destroyed one and the one
    // handed out. That makes two fewer than were preloaded.
    EXPECT_EQ(rec.availableObjects.size(), size_t{AudioServices::kPreloadedSources - 2});
}

/// A second pooled template, to build pools by hand.
class HandPoolTest : public AudioFrameworkTest {
protected:
    using Pool = AudioSourcesPool::PoolData;
    // Registers the templates without booting a scene, so the pools in these tests are the only
    // ones. The parent's scale of 4 differs from the template's 2 to make the two ways of
    // parenting tell apart.
    HandPoolTest() {
        AudioServices::RegisterSourceTemplate();
        Templates::Register("BareSource", [] {
            auto* go = GameObject::Create("BareSource");
            go->transform()->SetLocalScale({2, 2, 2});
            go->AddComponent<AudioSource>();
            go->AddComponent<AudioSourceController>();  // its source is found when first taken
            return go;
        });
        parent = GameObject::Create("Parent");
        parent->transform()->SetLocalScale({4, 4, 4});
    }
    GameObject* parent;
};

TEST_F(HandPoolTest, SeveralTemplatesGiveNoObjectButTakeTheirOwnBack) {
    Pool pool;
    pool.templatesToPool = {"AudioSource", "BareSource"};
    pool.CreateTemplateData();
    pool.PreloadObjects();
    pool.Init();
    EXPECT_FALSE(pool.isSingleTemplateHolder);
    // With two templates the pool cannot know which one is meant, so objects are taken from a
    // template's own record instead.
    EXPECT_EQ(pool.CreateObject(), nullptr);

    AudioSourceController* bare = pool.poolTemplateDataList[1].GetOrCreateObject();
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->TemplateReference(), "BareSource");
    pool.ReturnObject(bare);
    // The object went back to the record of its own template. In the other record the sizes would
    // be 0 and 2.
    EXPECT_EQ(pool.poolTemplateDataList[1].availableObjects.size(), 1u);
    EXPECT_EQ(pool.poolTemplateDataList[0].availableObjects.size(), 1u);
}

TEST_F(HandPoolTest, TakenObjectsFindTheirSourceAndKeepTheTemplateScale) {
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        Pool pool;
        pool.templatesToPool = {"BareSource"};
        pool.poolObjectsParent = parent->transform();
        pool.keepTemplateLocalScale = keep;
        pool.activateOnSpawn = false;
        pool.CreateTemplateData();
        pool.Init();
        AudioSourceController* c = pool.CreateObject();
        ASSERT_TRUE(c);
        EXPECT_EQ(c->source.get(), c->GetComponent<AudioSource>());
        EXPECT_EQ(c->transform()->parent(), parent->transform());
        // Kept, the template's 2 becomes the local scale under the parent. Otherwise the world
        // scale of 2 is preserved, which under a parent of scale 4 is a local 2 / 4 = 0.5.
        EXPECT_EQ(c->transform()->localScale(), keep ? Vector3(2, 2, 2) : Vector3(0.5f, 0.5f, 0.5f));
    }
}
