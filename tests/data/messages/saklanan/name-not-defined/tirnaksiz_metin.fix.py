cevap = input("Devam mı (evet/hayır)? ")
if cevap == "evet":
    print("Devam ediliyor")
