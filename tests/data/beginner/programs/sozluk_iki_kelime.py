ogrenci = {"ad": "Ali"}
print(ogrenci["ad soyad"])
