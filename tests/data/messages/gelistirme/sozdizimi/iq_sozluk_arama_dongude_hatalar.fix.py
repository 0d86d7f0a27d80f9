puanlar = {"ali": 80, "ece": 95}
while True:
    isim = input("İsim (çıkmak için q): ")
    if isim == "q":
        break
    try:
        print(isim, "puanı:", puanlar[isim] // int(input("Bölen: ")))
    except (KeyError, ZeroDivisionError):
        print("Bir sorun var, tekrar dene")
