yas = int(input("Yaşınız: "))
gelir = int(input("Aylık geliriniz (TL): "))
if yas >= 18 && gelir >= 20000:
    print("Kredi başvurunuz değerlendirmeye alındı.")
else:
    print("Kredi için koşulları sağlamıyorsunuz.")
print("Başvurunuz için teşekkürler.")
print("Girilen yaş:", yas, "- gelir:", gelir, "TL")
