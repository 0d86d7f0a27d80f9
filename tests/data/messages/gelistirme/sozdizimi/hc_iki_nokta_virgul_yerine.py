def selamla(ad; soyad):
    return "Merhaba " + ad + " " + soyad

print(selamla("Işıl", "Çelik"))
