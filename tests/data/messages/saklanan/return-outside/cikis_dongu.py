while True:
    cevap = input("Çıkmak için q yazın: ")
    if cevap == "q":
        return
    print("Yazdığınız:", cevap)
print("Güle güle")
