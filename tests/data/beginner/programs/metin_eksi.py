kelime = "merhaba"
print(kelime - "a")
