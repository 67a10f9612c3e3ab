// The table made from a .ts file against Qt's translator loading the same file compiled by
// lrelease, for every message of the file as Qt's XML reader reads it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/english_texts.h"

namespace i18n_sample {
std::optional<std::string_view> SampleText(std::string_view context,
                                           std::string_view source) noexcept;
}  // namespace i18n_sample

namespace {

struct Message {
  QString context;
  QString source;
  QString translation;
  QString type;  // unfinished, vanished, obsolete, or empty when finished
};

// The text of the element just started, up to its end; <byte value="..."/> stands for a character
// as Qt's translation tools read it.
QString ReadText(QXmlStreamReader& xml) {
  QString text;
  while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
    if (xml.isCharacters()) {
      text += xml.text();
    } else if (xml.isStartElement() && xml.name() == u"byte") {
      const QString value = xml.attributes().value(QLatin1StringView("value")).toString();
      bool ok = false;
      const uint code =
          value.startsWith(u'x') ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok, 10);
      EXPECT_TRUE(ok) << value.toStdString();
      text += QChar(static_cast<char16_t>(code));
      xml.skipCurrentElement();
    }
  }
  return text;
}

std::vector<Message> ReadMessages(const char* path) {
  QFile file(QString::fromUtf8(path));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  QXmlStreamReader xml(&file);
  std::vector<Message> messages;
  QString context;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"name") {
      context = ReadText(xml);
    } else if (xml.isStartElement() && xml.name() == u"message") {
      message = Message{context, {}, {}, {}};
    } else if (xml.isStartElement() && xml.name() == u"source") {
      message.source = ReadText(xml);
    } else if (xml.isStartElement() && xml.name() == u"translation") {
      message.type = xml.attributes().value(QLatin1StringView("type")).toString();
      message.translation = ReadText(xml);
    } else if (xml.isEndElement() && xml.name() == u"message") {
      messages.push_back(message);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

struct TranslationFile {
  const char* name;
  const char* ts;
  const char* qm;  // the .ts compiled by lrelease -nounfinished
  std::optional<std::string_view> (*lookup)(std::string_view, std::string_view) noexcept;
};

class QtAgreementTest : public testing::TestWithParam<TranslationFile> {};

TEST_P(QtAgreementTest, EveryMessageHasTheTranslationQtsTranslatorGives) {
  const TranslationFile& file = GetParam();
  QTranslator translator;
  ASSERT_TRUE(translator.load(QString::fromUtf8(file.qm))) << file.qm;
  const std::vector<Message> messages = ReadMessages(file.ts);
  ASSERT_FALSE(messages.empty());
  int translated = 0;
  for (const Message& message : messages) {
    const QByteArray context = message.context.toUtf8();
    const QByteArray source = message.source.toUtf8();
    SCOPED_TRACE(context.toStdString() + " / " + source.toStdString());
    const QString qt = translator.translate(context.constData(), source.constData());
    const std::optional<std::string_view> table = file.lookup(View(context), View(source));
    ASSERT_EQ(table.has_value(), !qt.isNull());
    if (table) {
      const QByteArray english = qt.toUtf8();
      EXPECT_EQ(*table, View(english));
    }
    // Qt's translator finding the message shows the source was decoded as Qt decodes it.
    const bool finished = message.type.isEmpty() && !message.translation.isEmpty();
    EXPECT_EQ(table.has_value(), finished);
    translated += finished ? 1 : 0;
  }
  EXPECT_GT(translated, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, QtAgreementTest,
    testing::Values(TranslationFile{"English", VANTOR_EN_TS, VANTOR_EN_QM, i18n::EnglishText},
                    TranslationFile{"Sample", SAMPLE_TS, SAMPLE_QM, i18n_sample::SampleText}),
    [](const testing::TestParamInfo<TranslationFile>& info) { return info.param.name; });

}  // namespace
