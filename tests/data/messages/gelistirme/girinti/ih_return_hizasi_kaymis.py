def sansurle(metin, kelime):
    yildiz = "*" * len(kelime)
    yeni = metin.replace(kelime, yildiz)
  return yeni

cumle = input("Cümle: ")
yasak = input("Sansürlenecek kelime: ")
print(sansurle(cumle, yasak))
