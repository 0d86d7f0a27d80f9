kisi = {"ad": "Zeynep", "yaş": 15, "şehir": "İzmir"}
alan = input("Hangi bilgi? (ad/yaş/şehir) ")
print(alan, "=", kisi.get(alan, "bilinmiyor"))
kisi["yaş"] += 1
print("Gelecek yıl yaşı:", kisi["yaş"])
