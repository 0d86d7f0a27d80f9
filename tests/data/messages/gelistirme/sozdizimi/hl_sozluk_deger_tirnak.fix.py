telefonlar = {
    "Ali": "0532 111 22 33",
    "Ayşe": "0544 222 33 44",
    "Mert": "0555 333 44 55",
}
kisi = input("Kimin numarası? ")
print(kisi, ":",
      telefonlar.get(kisi, "kayıt yok"))
