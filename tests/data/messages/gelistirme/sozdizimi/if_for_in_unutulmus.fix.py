telefonlar = {"Anne": "0532", "Baba": "0533", "Ev": "0212", "Ahmet": "0544"}
harf = input("Başlangıç harfi: ")
for kisi, numara in telefonlar.items():
    if kisi.startswith(harf):
        print(kisi, numara)
