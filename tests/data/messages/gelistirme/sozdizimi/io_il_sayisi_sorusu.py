puan = 0
cevap = input("Türkiye'de kaç il var? ")
if int(cevap) = 81:
    print("Doğru!")
    puan += 10
print("Puanın:", puan)
