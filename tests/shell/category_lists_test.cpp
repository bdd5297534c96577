// The closed category lists of every page and window show their longest caption whole.
#include "../platform/private_settings.h"

#include "../common/damaged_database.h"
#include "../common/main_window_helpers.h"
#include "shapedata/data_proc.h"
#include "shapedata/shape_category.h"
#include "shell/main_frm.h"
#include "weight/wt_calcs_frm.h"
#include "weight/wt_calcs_frm_a.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

// The width the closed list gives its text.
int TextRoom(const QComboBox &list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    return list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width();
}

} // namespace

class CategoryListsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        settings_ = std::make_unique<PrivateSettings>();
        QCoreApplication::setApplicationName(GuiTest::kApp);
        DataProc::SetShapeDatabaseFile(TestDatabase::kBuilt);
    }

    // "Double Angle (UnEqual Legs)" was cut in the closed lists: the fonts at hand run wider than
    // the boxes were drawn for.
    void theLongestCaptionFitsEveryClosedList()
    {
        RecordingVoice::Log log;
        auto window = GuiTest::StartMainWindow(log);
        WtCalcsFrm type1;
        WtCalcsFrmA type2;
        QList<QComboBox *> lists;
        for (QWidget *w : std::initializer_list<QWidget *>{window.get(), &type1, &type2})
            for (QComboBox *list : w->findChildren<QComboBox *>())
                if (list->count() == ShapeCategory::kCount && list->itemText(0) == QStringLiteral("W-Shape"))
                    lists << list;
        QCOMPARE(lists.size(), 5); // Browse, Find, View All and the two weight calculators
        const QString longest = ShapeCategory::Captions().at(ShapeCategory::DoubleLUnEq);
        for (QComboBox *list : lists) {
            list->setCurrentIndex(ShapeCategory::DoubleLUnEq);
            QVERIFY2(QFontMetrics(list->font()).horizontalAdvance(longest) <= TextRoom(*list),
                     qPrintable(list->window()->objectName() + u' ' + QString::number(TextRoom(*list))));
            QVERIFY(list->font().pointSizeF() >= 6);
            // The open list shows its entries in the window's own font.
            QCOMPARE(list->view()->font().stretch(), window->font().stretch());
        }
    }

private:
    std::unique_ptr<PrivateSettings> settings_;
};

QTEST_MAIN(CategoryListsTest)
#include "category_lists_test.moc"
