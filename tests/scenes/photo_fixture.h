#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "../platform/ui/ui_fixture.h"
#include "platform/files/scratch_folder.h"
#include "platform/services/gallery_service.h"
#include "platform/services/permission_service.h"

namespace test {

// A UI scene with its own gallery and scratch folder in a fresh temporary
// folder, a fixed clock
// (17:05:42 on 9 March 2024) and a permission service that grants.
struct PhotoFixture : UiFixture {
    PhotoFixture() {
        root =
            std::filesystem::temp_directory_path() /
            ("atelier-photo-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        gallery.setRoot(root / "gallery");
        gallery.setClock([] { return engine::LocalDateTime{2024, 3, 9, 17, 5, 42}; });
        scratch = std::make_unique<engine::ScratchFolder>(root / "data");
    }
    ~PhotoFixture() override {
        scratch.reset();
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;
    engine::PermissionService permissions;
    engine::GalleryService gallery;
    std::unique_ptr<engine::ScratchFolder> scratch;  // where picked and filtered copies go
};

}  // namespace test
