def selamla(ad):
print("Merhaba", ad)

selamla(input("Adın: "))
selamla("Dünya")
