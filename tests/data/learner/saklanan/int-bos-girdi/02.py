print("Notları girin, bitirmek için boş bırakıp Enter'a basın.")
notlar = []
while True:
    metin = input("Not: ")
    puan = int(metin)
    if metin == "":
        break
    notlar.append(puan)

if len(notlar) > 0:
    print("Girilen not sayısı:", len(notlar))
    print("Ortalama:", sum(notlar) / len(notlar))
else:
    print("Hiç not girilmedi.")
