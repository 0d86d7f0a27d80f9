cevap = input("Türkiye'nin başkenti? ")
if cevap == "Ankara":
    print("Doğru!")
else:
    print("Yanlış, doğru cevap Ankara")
