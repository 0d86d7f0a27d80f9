def cikis_mi(komut):
    if komut == "çık":
        break

while True:
    komut = input("Komut: ")
    cikis_mi(komut)
    print("Girdiğiniz komut:", komut)
