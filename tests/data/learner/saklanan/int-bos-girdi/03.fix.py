sorular = ["7 x 8 kaç eder?", "81'in karekökü kaçtır?", "15 + 27 kaç eder?"]
cevaplar = [56, 9, 42]
puan = 0

print("Bilmediğiniz soruyu boş bırakıp Enter'a basabilirsiniz.")
for i in range(len(sorular)):
    cevap = input(sorular[i] + " ")
    if cevap == str(cevaplar[i]):
        print("Doğru!")
        puan += 1
    else:
        print("Yanlış ya da boş.")

print("Puanınız:", puan, "/", len(sorular))
