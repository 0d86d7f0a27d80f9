yol = r'C:\Users\ali'
print(yol)
