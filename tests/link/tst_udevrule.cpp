// The udev rule shipped for Linux: without it the user's editor never sees the
// unit, and a rule any wider would open other devices too.
#include <QtTest>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

class TestUdevRule : public QObject {
    Q_OBJECT
private slots:
    void onlyTheUnitForTheSeatUser();
    void readmeSaysHowToInstall();
};

namespace {

// The rule lines of the file: comments and blank lines dropped, continued
// lines joined.
QStringList RuleLines(const QByteArray& text)
{
    QStringList rules;
    QString pending;
    for (const QByteArray& raw : text.split('\n')) {
        QString line = QString::fromUtf8(raw).trimmed();
        if (pending.isEmpty() && (line.isEmpty() || line.startsWith(QLatin1Char('#'))))
            continue;
        if (line.endsWith(QLatin1Char('\\'))) {
            pending += line.chopped(1) + QLatin1Char(' ');
            continue;
        }
        rules << pending + line;
        pending.clear();
    }
    if (!pending.isEmpty())
        rules << pending;
    return rules;
}

}  // namespace

void TestUdevRule::onlyTheUnitForTheSeatUser()
{
    const QString path = QFINDTESTDATA("../../packaging/70-krq7.rules");
    QVERIFY2(!path.isEmpty(), "packaging/70-krq7.rules is missing");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList rules = RuleLines(file.readAll());
    QCOMPARE(rules.size(), 1);

    // Every key of the rule, exactly: the hidraw node of this vendor and
    // product (sysfs writes the ids in lower case), handed to the seat's user.
    // No MODE, GROUP or OWNER, no other match, no pattern.
    QStringList keys;
    for (const QString& key : rules.first().split(QLatin1Char(','), Qt::SkipEmptyParts))
        keys << key.simplified().remove(QLatin1Char(' '));
    keys.sort();
    QStringList expected{QStringLiteral("SUBSYSTEM==\"hidraw\""), QStringLiteral("ATTRS{idVendor}==\"04d8\""),
                         QStringLiteral("ATTRS{idProduct}==\"f234\""), QStringLiteral("TAG+=\"uaccess\"")};
    expected.sort();
    QCOMPARE(keys, expected);

    // uaccess only works when set before systemd's 73-seat-late.rules.
    const QRegularExpressionMatch number =
        QRegularExpression(QStringLiteral("^(\\d+)-.*\\.rules$")).match(QFileInfo(path).fileName());
    QVERIFY(number.hasMatch());
    QVERIFY(number.captured(1).toInt() < 73);
}

void TestUdevRule::readmeSaysHowToInstall()
{
    const QString path = QFINDTESTDATA("../../README.md");
    QVERIFY2(!path.isEmpty(), "README.md is missing");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains(QStringLiteral("packaging/70-krq7.rules /etc/udev/rules.d/")));
    QVERIFY(text.contains(QStringLiteral("udevadm control --reload-rules")));
    QVERIFY(text.contains(QStringLiteral("udevadm trigger")));
}

QTEST_GUILESS_MAIN(TestUdevRule)
#include "tst_udevrule.moc"
