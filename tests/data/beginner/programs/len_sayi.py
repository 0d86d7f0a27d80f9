puan = 95
print(len(puan))
