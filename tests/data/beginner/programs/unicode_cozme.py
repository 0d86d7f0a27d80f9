veri = "Çalışkan".encode("cp1254")
print(veri.decode("utf-8"))
