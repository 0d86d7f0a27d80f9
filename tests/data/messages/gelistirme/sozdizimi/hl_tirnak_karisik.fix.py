ad = input("Adın: ")
print("Merhaba",
      ad,
      "nasılsın?")
print("Adının uzunluğu:",
      len(ad))
