dogru = 0
sorular = ["Türkiye'nin başkenti Ankara mı?", "Bir yılda 13 ay var mı?', "Su 100 derecede kaynar mı?"]
cevaplar = ["evet", "hayır", "evet"]
for i in range(3):
    cevap = input(sorular[i] + " (evet/hayır): ")
    if cevap == cevaplar[i]:
        print("Doğru!")
        dogru += 1
    else:
        print("Yanlış, doğru cevap:", cevaplar[i])
print("Puanınız:", dogru, "/ 3")
