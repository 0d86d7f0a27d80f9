def gecti_mi(puan):
    return puan >= 50


notlar = []
for i in range(4):
    puan = int(input(str(i + 1) + ". öğrencinin notu: "))
    notlar.append(puan)

gecenler = list(filter(gecti_mi, notlar))
print("Sınavı geçen ilk öğrencinin notu:", gecenler[0])
print("Toplam öğrenci:", len(notlar))
