puan = 0


def soru_sor(soru, dogru_cevap):
    global puan
    cevap = input(soru + " ")
    if cevap == dogru_cevap:
        puan = puan + 10
        print("Doğru!")
    else:
        print("Yanlış. Doğru cevap:", dogru_cevap)


soru_sor("Türkiye'nin başkenti neresidir?", "Ankara")
soru_sor("5 + 3 kaç eder?", "8")
print("Toplam puanınız:", puan)
