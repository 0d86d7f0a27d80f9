metin = "şeker"
print(metin.encode("ascii"))
