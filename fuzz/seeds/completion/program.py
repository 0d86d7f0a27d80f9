değer = yaş + 1
os.path.join(a, b)
print("Merhaba", ad)
  x1 .  y
