cevap = input("Türkiye'nin başkenti neresi? ")
if cevap.lower() == "ankara":
    print("Doğru!")
else:
    print("Yanlış, doğru cevap Ankara.")
