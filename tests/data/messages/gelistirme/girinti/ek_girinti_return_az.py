def selamla(ad):
    mesaj = 'Merhaba ' + ad
  return mesaj
print(selamla('Can'))
