puan = 0
cevap = input("Türkiye'nin başkenti neresidir? ")
if cevap.lower() == "ankara":
    puan += 10
    print("Doğru!")
print("Puanınız: " + puan)
