siniflar = ["9A", "9B", "10A"]
secim = "1"
print(siniflar[secim])
