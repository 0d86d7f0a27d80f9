yol = 'C:\Users\ali'
print(yol)
