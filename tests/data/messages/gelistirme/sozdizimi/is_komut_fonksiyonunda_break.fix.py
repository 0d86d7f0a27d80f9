def cikis_mi(komut):
    if komut == "çık":
        return True

while True:
    komut = input("Komut: ")
    if cikis_mi(komut): break
    print("Girdiğiniz komut:", komut)
